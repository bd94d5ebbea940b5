// Weak handles to scene objects and components. A handle reads as empty once
// its target has been destroyed, so game code never holds a dangling pointer.
#pragma once
#include <memory>

namespace engine {

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(const std::shared_ptr<T>& target) : target_(target) {}
    explicit Ref(std::weak_ptr<T> target) : target_(std::move(target)) {}
    template <class U>
    Ref(const Ref<U>& other) : target_(other.weak()) {}

    // The target, or nullptr once destroyed. Targets are only freed at the
    // frame's destruction point, so the pointer stays valid for the running
    // operation.
    T* get() const { return target_.expired() ? nullptr : target_.lock().get(); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return !target_.expired(); }
    bool alive() const { return !target_.expired(); }
    void reset() { target_.reset(); }

    const std::weak_ptr<T>& weak() const { return target_; }
    bool operator==(const Ref& other) const { return get() == other.get(); }

private:
    std::weak_ptr<T> target_;
};

}  // namespace engine
