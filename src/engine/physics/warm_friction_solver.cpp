/*
 * Extends Bullet's contact solver so that friction starts from the sideways impulses stored in
 * each contact point instead of from nothing. The base class first builds the contact and friction
 * rows; each friction row is then given its start, and both bodies are moved to match.
 */
#include "engine/physics/bullet_bridge.h"

#include <algorithm>

namespace brinkfall {
namespace {

class WarmFrictionSolver : public btSequentialImpulseConstraintSolver {
    void convertContacts(btPersistentManifold** manifolds, int count, const btContactSolverInfo& info) override {
        btSequentialImpulseConstraintSolver::convertContacts(manifolds, count, info);
        for (int i = 0; i < m_tmpSolverContactConstraintPool.size(); ++i) {
            const btSolverConstraint& contact = m_tmpSolverContactConstraintPool[i];
            const auto& point = *static_cast<const btManifoldPoint*>(contact.m_originalContactPoint);
            // Friction may not exceed what the normal impulse supports: at friction 0.5 and
            // impulse 2, a stored 1.4 starts as 1. The floor of 0 keeps the clamp's bounds in
            // order.
            const float grip = std::max<float>(point.m_combinedFriction * contact.m_appliedImpulse, 0);
            startWith(contact.m_frictionIndex, std::clamp(point.m_appliedImpulseLateral1, -grip, grip));
            // Counts on two friction rows per contact, side by side.
            startWith(contact.m_frictionIndex + 1, std::clamp(point.m_appliedImpulseLateral2, -grip, grip));
        }
    }

    // The row and the two bodies' velocities must agree, or the solver would count an impulse that
    // the bodies never felt.
    void startWith(int frictionRow, float impulse) {
        btSolverConstraint& row = m_tmpSolverContactFrictionConstraintPool[frictionRow];
        btSolverBody& a = m_tmpSolverBodyPool[row.m_solverBodyIdA];
        btSolverBody& b = m_tmpSolverBodyPool[row.m_solverBodyIdB];
        row.m_appliedImpulse = impulse;
        a.internalApplyImpulse(row.m_contactNormal1 * a.internalGetInvMass(), row.m_angularComponentA, impulse);
        b.internalApplyImpulse(row.m_contactNormal2 * b.internalGetInvMass(), row.m_angularComponentB, impulse);
    }
};

} // namespace

std::unique_ptr<btConstraintSolver> makeWarmFrictionSolver() {
    return std::make_unique<WarmFrictionSolver>();
}

} // namespace brinkfall
