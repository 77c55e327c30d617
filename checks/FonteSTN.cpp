#include "checks/RegrasFonteSTN.h"
#include "checks/TVerificacoesCadastro.h"

QString TVerificacoesCadastro::RETORNA_LISTA_FONTE_STN() const
{
    return RegrasFonteSTN::RETORNA_LISTA_FONTE_STN(Contexto());
}

bool TVerificacoesCadastro::VALIDA_FONTESTN(const QString& F) const
{
    return RegrasFonteSTN::VALIDA_FONTESTN(Contexto(), F);
}

bool TVerificacoesCadastro::VALIDA_COMPL_FONTESTN(const QString& F) const
{
    return RegrasFonteSTN::VALIDA_COMPL_FONTESTN(Contexto(), F);
}
