#pragma once

namespace tessel {

/// What the lifecycle needs of a singleton, whatever its type.
class Singleton {
protected:
    virtual ~Singleton() = default;

    /// Runs once in the kept instance, before OnCreated. Every singleton of the same template is reachable by then.
    virtual void OnInit() {}

private:
    friend class Lifecycle;
    /// Becomes the instance unless another is.
    virtual bool Claim() = 0;
    virtual void Resign() = 0;
};

/// Makes the first node of its class the only one; a later copy destroys itself.
///
///     class AudioManager : public SceneNode, public SingletonComponent<AudioManager>
template <class T>
class SingletonComponent : public Singleton {
public:
    /// Null before the node is created and after it is destroyed.
    static T* Instance() { return static_cast<T*>(instance); }

protected:
    ~SingletonComponent() override { SingletonComponent::Resign(); }

private:
    bool Claim() override {
        if (!instance) instance = this;
        return instance == this;
    }

    void Resign() override {
        if (instance == this) instance = nullptr;
    }

    static inline SingletonComponent* instance = nullptr;
};

}  // namespace tessel
