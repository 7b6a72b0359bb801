#include "model/CodeWalk.h"

namespace pellorin::model {

void ForEachCompiledStatement(const LexedSource& source, std::uint32_t headerLines, const CompiledLines& compiled,
                              const std::function<void(const Statement&)>& visit) {
    ForEachStatement(source, headerLines, [&](const Statement& statement) {
        if (!compiled.IsInactive(statement.FirstLine())) visit(statement);
    });
}

void WalkCode(const LexedSource& source, std::uint32_t headerLines, const CompiledLines& compiled,
              const std::function<void(const Statement&, const StatementShape&, Block)>& visit) {
    Block block = Block::Module;
    ForEachCompiledStatement(source, headerLines, compiled, [&](const Statement& statement) {
        const StatementShape shape = ShapeOf(statement, block);
        visit(statement, shape, block);
        switch (shape.kind) {
        case StatementKind::ProcedureStart: block = Block::Procedure; break;
        case StatementKind::TypeStart: block = Block::TypeBody; break;
        case StatementKind::EnumStart: block = Block::EnumBody; break;
        case StatementKind::ProcedureEnd:
        case StatementKind::BlockEnd: block = Block::Module; break;
        default: break;
        }
    });
}

}  // namespace pellorin::model
