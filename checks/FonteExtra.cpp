#include "checks/RegrasFonteExtra.h"
#include "checks/TVerificacoesCadastro.h"

QString TVerificacoesCadastro::ParametroControleExtra()
{
    if (!RegrasFonteExtra::Existe_Fonte_Extra(Contexto()))
        return QString();
    return ParametroConfig(QStringLiteral("CONTAS"), QStringLiteral("CONTROLE_EXTRA"));
}

bool TVerificacoesCadastro::Existe_Fonte_Extra() const { return RegrasFonteExtra::Existe_Fonte_Extra(Contexto()); }

bool TVerificacoesCadastro::Obriga_fonte_extra_tce()
{
    return RegrasFonteExtra::Obriga_fonte_extra_tce(Contexto(), ParametroControleExtra());
}

QString TVerificacoesCadastro::Retorna_Fonte_Extra(const QString& AtpFonte) const
{
    return RegrasFonteExtra::Retorna_Fonte_Extra(Contexto(), AtpFonte);
}

bool TVerificacoesCadastro::Fonte_Extra_Valida(const QString& AtpFonte, const QString& AFonte)
{
    return RegrasFonteExtra::Fonte_Extra_Valida(Contexto(), ParametroControleExtra(), AtpFonte, AFonte);
}

bool TVerificacoesCadastro::Valida_Fonte_Extra(const QString& Foninduso, const QString& FONGRUPO,
                                               const QString& Foncodigo, const QString& FONRO,
                                               const QString& VINGRUPO, const QString& VINCODIGO,
                                               const QString& TipoValidacao, QString& MsgErro)
{
    return RegrasFonteExtra::Valida_Fonte_Extra(Contexto(), ParametroControleExtra(), Foninduso, FONGRUPO,
                                                Foncodigo, FONRO, VINGRUPO, VINCODIGO, TipoValidacao, MsgErro);
}

bool TVerificacoesCadastro::Valida_Fonte_Orcam(const QString& Foninduso, const QString& FONGRUPO,
                                               const QString& Foncodigo, const QString& FONRO,
                                               const QString& VINGRUPO, const QString& VINCODIGO,
                                               const QString& TipoValidacao, QString& MsgErro) const
{
    return RegrasFonteExtra::Valida_Fonte_Orcam(Contexto(), Foninduso, FONGRUPO, Foncodigo, FONRO, VINGRUPO,
                                                VINCODIGO, TipoValidacao, MsgErro);
}
