#pragma once
#include <QString>
#include <functional>
#include <memory>

// Base of the classes the store creates from a registered class reference.
class TKXObjeto {
public:
    virtual ~TKXObjeto() = default;
};

// A class reference: its name and its parameterless constructor. An empty
// reference (no name, no constructor) means no class was registered.
struct TClasseKX {
    QString Nome;
    std::function<std::shared_ptr<TKXObjeto>()> Create;

    bool Vazia() const { return Nome.isEmpty() && !Create; }

    template <class T>
    static TClasseKX De(const QString& nome)
    {
        return {nome, [] { return std::static_pointer_cast<TKXObjeto>(std::make_shared<T>()); }};
    }
};
