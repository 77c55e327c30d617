#include "checks/RegrasFonro.h"
#include "checks/RegrasFonteUso.h"
#include "checks/TVerificacoesCadastro.h"

bool TVerificacoesCadastro::VALIDA_FONRO_FR(const QString& X) const
{
    return RegrasFonro::VALIDA_FONRO_FR(Contexto(), X);
}

bool TVerificacoesCadastro::VALIDA_IDUSO_FR(const QString& X) const
{
    return RegrasFonteUso::VALIDA_IDUSO_FR(Contexto(), X, [this] { return Verifica_EntidadeEspecial(); });
}

bool TVerificacoesCadastro::VALIDA_GRUPO_FR(const QString& X) const
{
    return RegrasFonteUso::VALIDA_GRUPO_FR(Contexto(), X, [this] { return Verifica_EntidadeEspecial(); },
                                           VUtilizaPlanoPadrao);
}

bool TVerificacoesCadastro::VALIDA_CODIGO_FR(const QString& X) const
{
    return RegrasFonteUso::VALIDA_CODIGO_FR(Contexto(), X, [this] { return Verifica_EntidadeEspecial(); });
}
