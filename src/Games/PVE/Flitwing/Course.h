#pragma once

#include "Engine/Content/Fields.h"

namespace Flitwing {

using namespace Engine;

/// Lays out the gates from its own position to the right, and closes the way behind the last.
class Course final : public Component {
public:
    void Bind(Fields& fields) override;

private:
    /// A row of gates that look alike and are equally hard. Lengths are world units.
    struct Stretch {
        void Bind(Fields& fields);

        SpritePtr lantern, roof;
        float gap = 0;
        float spacing = 0;          // ahead of each gate
        std::vector<float> heights; // of the gaps' middles
    };

    void Created() override;
    void AddGate(const Stretch& stretch, Vec2 position);

    Template m_Gate, m_End;
    float m_RunOut = 0; // from the last gate to the end
    std::vector<Stretch> m_Stretches;
};

/// Lowers its pipe a little, by chance, so that no two runs are quite alike.
class PipeController final : public Component {
    void Started() override;
};

} // namespace Flitwing
