// SPDX-License-Identifier: MIT

#pragma once

#include <functional>
#include <initializer_list>
#include <string_view>
#include <vector>

namespace platform {

class Form;
class Object;

// A method a form class lists by name. One that takes the Sender can handle an event: the
// stored layout binds it by its name.
struct PublishedMethod {
    std::string_view name;
    std::function<void(Form&, Object* sender)> handler; // empty for a method that handles no event
};

template<class FormClass>
PublishedMethod published(std::string_view name, void (FormClass::*handler)(Object* sender))
{
    return { name,
        [handler](Form& form, Object* sender) { (static_cast<FormClass&>(form).*handler)(sender); } };
}

template<class FormClass, class... Arguments>
PublishedMethod published(std::string_view name, void (FormClass::* /*method*/)(Arguments...))
{
    return { name, {} };
}

// A form class's name and its table of methods by name.
class MethodTable {
public:
    MethodTable(std::string_view className, std::initializer_list<PublishedMethod> methods)
        : m_className(className)
        , m_methods(methods)
    {
    }

    std::string_view className() const { return m_className; }
    // Null when the class has no method of that name that takes the Sender.
    const PublishedMethod* handler(std::string_view name) const;

private:
    std::string_view m_className;
    std::vector<PublishedMethod> m_methods;
};

} // namespace platform
