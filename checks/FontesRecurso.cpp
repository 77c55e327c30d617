#include "checks/RegrasFonro.h"
#include "checks/RegrasFonteUso.h"
#include "checks/TVerificacoesCadastro.h"

bool TVerificacoesCadastro::VALIDA_FONRO_FR(const QString& X) const
{
    return RegrasFonro::VALIDA_FONRO_FR(Contexto(), X);
}

bool TVerificacoesCadastro::VALIDA_IDUSO_FR(const QString& X) const
{
    return RegrasFonteUso::VALIDA_IDUSO_FR(Contexto(), X, [this] { return EntidadeEspecialFontes(); });
}

bool TVerificacoesCadastro::VALIDA_GRUPO_FR(const QString& X) const
{
    return RegrasFonteUso::VALIDA_GRUPO_FR(Contexto(), X, [this] { return EntidadeEspecialFontes(); },
                                           VUtilizaPlanoPadrao);
}

bool TVerificacoesCadastro::VALIDA_CODIGO_FR(const QString& X) const
{
    return RegrasFonteUso::VALIDA_CODIGO_FR(Contexto(), X, [this] { return EntidadeEspecialFontes(); });
}

bool TVerificacoesCadastro::EntidadeEspecialFontes() const
{
    // The rules' entity-specific case is answered by Verifica_EntidadeEspecial;
    // until the class holds that test no entity is taken as the special one.
    return false;
}
