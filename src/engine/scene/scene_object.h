#pragma once

#include "engine/animation/animation.h"
#include "engine/core/action.h"

#include <memory>
#include <vector>

namespace brinkfall {

/// What the 3D nodes and the 2D widgets have in common. An object is built once, with its scene, and from then on is
/// only switched on and off; references to it hold until the scene is torn down.
class SceneObject : Pinned {
public:
    virtual ~SceneObject() = default;

    /// An object that is off is not drawn, takes no pointer and does not animate, and neither do its children.
    bool active = true;
    Animation animation;
    /// Called in each frame in which the object is shown.
    std::function<void(float seconds)> onFrame;

protected:
    /// Runs one frame of this object alone and tells whether it is still on.
    bool advanceSelf(float seconds);
    /// Notes that the object is out of view and tells whether that is news.
    bool leaveView() { return std::exchange(inView_, false); }
    virtual void update(float /*seconds*/) {}

private:
    bool inView_ = false;
};

/// An object that owns its children. `Self` is the kind of tree: Node or Widget.
template <class Self>
class TreeObject : public SceneObject {
public:
    /// Builds a child after those already there.
    template <class T = Self, class... Args>
    T& add(Args&&... args) {
        return adopt(std::make_unique<T>(std::forward<Args>(args)...));
    }

    template <class T>
    T& adopt(std::unique_ptr<T> child) {
        T& adopted = *child;
        static_cast<TreeObject&>(adopted).parent_ = static_cast<Self*>(this);
        children_.push_back(std::move(child));
        return adopted;
    }

    Self* parent() const { return parent_; }
    const std::vector<std::unique_ptr<Self>>& children() const { return children_; }
    /// On, and so are all its ancestors.
    bool shown() const { return active && (!parent_ || parent_->shown()); }

    /// Runs one frame of this object and all that is shown under it.
    void advance(float seconds) {
        if (!active || !advanceSelf(seconds))
            return markOutOfView();
        // By index: a clip's action may add a child.
        for (size_t i = 0; i < children_.size(); ++i)
            children_[i]->advance(seconds);
    }

    /// Takes the tree out of view, so that clips added with addOnShow start again when it is back.
    void markOutOfView() {
        if (leaveView())
            for (const auto& child : children_)
                child->markOutOfView();
    }

protected:
    Self* parent_ = nullptr;
    std::vector<std::unique_ptr<Self>> children_;
};

} // namespace brinkfall
