#pragma once
// What the persons files of the years read alike: a person's name as the
// court takes it and the check of a document by its type.
#include "controls/TEvCheckCNPJ.h"
#include "controls/TEvCheckCPF.h"
#include "core/FuncoesTexto.h"

#include <QString>

namespace Escritores::Pessoa {

// Accents and line breaks off (the words either side joined), upper case.
inline QString Nome(const QString& nome)
{
    return Remove_Quebra_Linha(Remove_Acentos(nome)).toUpper();
}

// Type "1" a CPF, "2" a CNPJ, "3" a foreign document, which has no check.
inline bool Documento_Valido(const QString& tipo, const QString& digitos)
{
    if (tipo == QLatin1String("1"))
        return TEvCheckCPF::IsValid(digitos);
    if (tipo == QLatin1String("2"))
        return TEvCheckCNPJ::IsValid(digitos);
    return tipo == QLatin1String("3");
}

} // namespace Escritores::Pessoa
