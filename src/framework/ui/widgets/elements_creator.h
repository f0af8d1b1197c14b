#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace knockabout {

/// Makes the copies that are missing, and leaves exactly the first `count` of them switched on.
template <class T>
void KeepCopies(std::vector<Ref<T>>& copies, const T& original, SceneObject* parent, int count) {
    while (std::ssize(copies) < count) copies.emplace_back(&Instantiate(original, parent));
    for (int i = 0; i < std::ssize(copies); ++i) copies[i]->Owner().SetActive(i < count);
}

/// Shows a number of copies of an element. Copies that are not needed are switched off and kept.
template <class T>
class ElementsCreator : public Component {
public:
    static void Describe(Fields<ElementsCreator>& fields) {
        fields.Add("elementTemplate", &ElementsCreator::_elementTemplate).Required();
        fields.Add("createRoot", &ElementsCreator::_createRoot).Required();
        fields.Add("baseCount", &ElementsCreator::_baseCount);
    }

    int CurrentCount() const { return _currentCount; }
    /// Oldest first, including those that are switched off.
    const std::vector<Ref<T>>& CreatedElements() const { return _createdElements; }

    void Refresh() { Refresh(_baseCount); }

    void Refresh(int targetCount) {
        _currentCount = targetCount;
        KeepCopies(_createdElements, *_elementTemplate, _createRoot, targetCount);
    }

private:
    Ref<T> _elementTemplate;
    Ref<SceneObject> _createRoot;
    int _baseCount = -1;

    std::vector<Ref<T>> _createdElements;
    int _currentCount = 0;
};

}  // namespace knockabout
