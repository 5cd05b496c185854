#pragma once
// Objects, components and ownership: an owner frees what it owns, components are found by
// name, and every class answers its exact class name and the names it descends from.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/rtl/StringList.h"

namespace vcl {

// Declares the exact class name and the "is-a" chain of a class in one line.
#define VCL_CLASS(Name, Base)                            \
 public:                                                 \
  std::string ClassName() const override {               \
    return #Name;                                        \
  }                                                      \
  bool InheritsFrom(std::string_view n) const override { \
    return n == #Name || Base::InheritsFrom(n);          \
  }                                                      \
                                                         \
 private:

class TObject {
 public:
  virtual ~TObject() = default;
  virtual std::string ClassName() const { return "TObject"; }
  // True for the class's own name and the name of every ancestor.
  virtual bool InheritsFrom(std::string_view name) const { return name == "TObject"; }
  template <class T>
  bool Is() const {
    return dynamic_cast<const T*>(this) != nullptr;
  }
};

using TNotifyEvent = std::function<void(TObject* Sender)>;

class TComponent : public TObject {
  VCL_CLASS(TComponent, TObject)
 public:
  explicit TComponent(TComponent* AOwner);
  ~TComponent() override;
  TComponent(const TComponent&) = delete;
  TComponent& operator=(const TComponent&) = delete;

  // Runs the object's own clean-up while it is still whole (a form's OnDestroy), then deletes it.
  // Owners free what they own this way; callers should too, rather than plain delete.
  void Free();
  // Called once after the most derived constructor (forms fire OnCreate here). Use Create<T>().
  virtual void AfterConstruction() {}
  virtual void BeforeDestruction() {}

  TComponent* Owner() const { return owner_; }
  const std::string& Name() const { return name_; }
  void SetName(const std::string& name) { name_ = name; }
  std::intptr_t Tag() const { return tag_; }
  void SetTag(std::intptr_t tag) { tag_ = tag; }

  int ComponentCount() const { return static_cast<int>(components_.size()); }
  TComponent* Components(int index) const { return components_.at(static_cast<size_t>(index)); }
  const std::vector<TComponent*>& ComponentList() const { return components_; }
  // Owned component by name, letter case ignored; nullptr when absent.
  TComponent* FindComponent(std::string_view name) const;
  template <class T>
  T* Find(std::string_view name) const {
    return dynamic_cast<T*>(FindComponent(name));
  }

  void InsertComponent(TComponent* component);
  void RemoveComponent(TComponent* component);
  // Frees every owned component, last created first.
  void DestroyComponents();
  bool Destroying() const { return destroying_; }
  // Asks to be told (Notification) when `component`, owned elsewhere, goes away.
  void FreeNotification(TComponent* component);
  void RemoveFreeNotification(TComponent* component);

 protected:
  // A component owned elsewhere is going away (hook for references to it).
  virtual void Notification(TComponent* /*component*/) {}

 private:
  TComponent* owner_ = nullptr;
  std::string name_;
  std::intptr_t tag_ = 0;
  bool destroying_ = false;
  std::vector<TComponent*> components_;
  std::vector<TComponent*> freeNotifies_;
};

// Creates a component and completes its construction (OnCreate of forms).
template <class T, class... A>
T* Create(A&&... args) {
  T* obj = new T(std::forward<A>(args)...);
  obj->AfterConstruction();
  return obj;
}

bool SameText(std::string_view a, std::string_view b);

// An object of another layer (a query, a data source) owned by a form like a component:
// found by name, walked with the owned components and freed with its owner.
template <class T>
class TOwned : public TComponent {
 public:
  template <class... A>
  TOwned(TComponent* owner, const std::string& name, std::string className, A&&... args)
      : TComponent(owner), className_(std::move(className)), object_(std::forward<A>(args)...) {
    SetName(name);
  }
  std::string ClassName() const override { return className_; }
  bool InheritsFrom(std::string_view n) const override {
    return n == className_ || TComponent::InheritsFrom(n);
  }
  T& Object() { return object_; }

 private:
  std::string className_;
  T object_;
};

// Creates `name` owned by `owner` and hands out the object itself.
template <class T, class... A>
T* Own(TComponent* owner, const std::string& name, const std::string& className, A&&... args) {
  return &(new TOwned<T>(owner, name, className, std::forward<A>(args)...))->Object();
}

// The object behind an owned component of type T, or nullptr.
template <class T>
T* OwnedObject(TComponent* component) {
  auto* o = dynamic_cast<TOwned<T>*>(component);
  return o ? &o->Object() : nullptr;
}

// Lines of a control (memo lines, combo items, radio group items).
class TStrings {
 public:
  virtual ~TStrings() = default;
  virtual int Count() const = 0;
  virtual std::string Get(int index) const = 0;
  virtual void Put(int index, const std::string& s) = 0;
  virtual void Insert(int index, const std::string& s) = 0;
  virtual void Delete(int index) = 0;
  virtual void Clear() = 0;

  int Add(const std::string& s) {
    Insert(Count(), s);
    return Count() - 1;
  }
  std::string operator[](int index) const { return Get(index); }
  int IndexOf(const std::string& s) const;
  std::string Text() const;
  void SetText(const std::string& text);
  void Assign(const rtl::TStringList& list);
  rtl::TStringList ToList() const;
};

// Delphi's key codes (the shortcut and key-down values the windows test).
using Word = std::uint16_t;
enum : Word {
  VK_BACK = 8,
  VK_TAB = 9,
  VK_RETURN = 13,
  VK_SHIFT = 16,
  VK_CONTROL = 17,
  VK_MENU = 18,
  VK_ESCAPE = 27,
  VK_SPACE = 32,
  VK_PRIOR = 33,
  VK_NEXT = 34,
  VK_END = 35,
  VK_HOME = 36,
  VK_LEFT = 37,
  VK_UP = 38,
  VK_RIGHT = 39,
  VK_DOWN = 40,
  VK_INSERT = 45,
  VK_DELETE = 46,
  VK_F1 = 112,
  VK_F2,
  VK_F3,
  VK_F4,
  VK_F5,
  VK_F6,
  VK_F7,
  VK_F8,
  VK_F9,
  VK_F10,
  VK_F11,
  VK_F12
};

enum TShiftFlag : unsigned { ssShift = 1, ssAlt = 2, ssCtrl = 4 };
using TShiftState = unsigned;

using TKeyEvent = std::function<void(TObject* Sender, Word& Key, TShiftState Shift)>;
// Key is a UTF-16 unit, as typed; setting it to 0 swallows it.
using TKeyPressEvent = std::function<void(TObject* Sender, char16_t& Key)>;

}  // namespace vcl
