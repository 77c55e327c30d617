#include "checks/RegrasFonteExtra.h"

namespace RegrasFonteExtra_ {

struct Reservado {
    const char16_t* parte;
    const char16_t* valor;
};

constexpr Reservado kReservados[] = {
    {u"FONGRUPO", u"19"},
    {u"VINGRUPO", u"190"},
    {u"VINCODIGO", u"000"},
    {u"VINGRUPOVINCODIGO", u"190000"},
};

// The part tested by the budget side, in the order that decides.
struct ParteOrcam {
    const char16_t* parte;
    const char16_t* rotulo;
    const char16_t* linhaValor;
};

constexpr ParteOrcam kPartesOrcam[] = {
    {u"FONINDUSO", u"Iduso da Fonte de Recurso Extra", u"F.R.Iduso Extra: "},
    {u"FONGRUPO", u"Grupo da Fonte de Recurso Extra", u"F.R.Grupo Extra: "},
    {u"FONCODIGO", u"Código da Fonte de Recurso Extra", u"F.R.Código Extra: "},
    {u"FONRO", u"Detalhamento da Fonte de Recurso Extra", u"F.R.Detalhamento Extra: "},
    {u"VINGRUPO", u"Grupo do Código de Aplicação Extra", u"C.A.Grupo Extra: "},
};

const QChar kQuebraLinha = QChar(13);

// The opening of the extra side's message by kind; empty for another kind.
QString InicioExtra(const QString& tipo, const QString& exigido)
{
    if (tipo == u"FICHA")
        return QStringLiteral("Conforme parametrizado, nas fichas extras deve ser informado o ") + exigido
            + QStringLiteral("!");
    if (tipo == u"RECEITA")
        return QStringLiteral("Conforme parametrizado, lançamento de receita extra deve ser realizado em conta "
                              "bancária com o ")
            + exigido + QStringLiteral("!");
    if (tipo == u"PAGAMENTO")
        return QStringLiteral("Conforme parametrizado, pagamento de empenho extra deve ser realizado em conta "
                              "bancária com o ")
            + exigido + QStringLiteral("!");
    return QString();
}

QString InicioOrcam(const QString& tipo, const QString& rotulo)
{
    if (tipo == u"FICHA")
        return QStringLiteral("Não é permitido cadastrar ficha orçamentária com ") + rotulo + QStringLiteral("! ");
    if (tipo == u"RECEITA")
        return QStringLiteral("Não é permitido lançar receita orçamentária em conta bancária com ") + rotulo
            + QStringLiteral("! ");
    if (tipo == u"PAGAMENTO")
        return QStringLiteral("Não é permitido realizar pagamento de empenho orçamentário ou restos em conta "
                              "bancária com ")
            + rotulo + QStringLiteral("! ");
    return QString();
}

} // namespace RegrasFonteExtra_

namespace RegrasFonteExtra {

bool Existe_Fonte_Extra(const TContextoRegras& c) { return c.UF == u"SP" && c.Exercicio() >= 2021; }

bool Obriga_fonte_extra_tce(const TContextoRegras& c, const QString& ParametroControleExtra)
{
    return Existe_Fonte_Extra(c) && ParametroControleExtra.trimmed() == u"S";
}

QString Retorna_Fonte_Extra(const TContextoRegras& c, const QString& AtpFonte)
{
    if (!(Existe_Fonte_Extra(c) && c.UF == u"SP" && c.Exercicio() > 2020))
        return QString();
    const QString parte = AtpFonte.toUpper();
    for (const RegrasFonteExtra_::Reservado& r : RegrasFonteExtra_::kReservados)
        if (parte == r.parte)
            return QString::fromUtf16(r.valor);
    return QString();
}

bool Fonte_Extra_Valida(const TContextoRegras& c, const QString& ParametroControleExtra, const QString& AtpFonte,
                        const QString& AFonte)
{
    if (!Obriga_fonte_extra_tce(c, ParametroControleExtra))
        return true;
    return AFonte == Retorna_Fonte_Extra(c, AtpFonte);
}

bool Valida_Fonte_Extra(const TContextoRegras& c, const QString& ParametroControleExtra, const QString&,
                        const QString& FONGRUPO, const QString&, const QString&, const QString& VINGRUPO,
                        const QString& VINCODIGO, const QString& TipoValidacao, QString& MsgErro)
{
    using namespace RegrasFonteExtra_;
    MsgErro.clear();
    if (!Obriga_fonte_extra_tce(c, ParametroControleExtra) || c.UF != u"SP")
        return true;
    const QString tipo = TipoValidacao.toUpper();
    if (Fonte_Extra_Valida(c, ParametroControleExtra, QStringLiteral("FONGRUPO"), FONGRUPO)) {
        if (Fonte_Extra_Valida(c, ParametroControleExtra, QStringLiteral("VINGRUPOVINCODIGO"), VINGRUPO + VINCODIGO))
            return true;
        const QString inicio = InicioExtra(tipo, QStringLiteral("Código de Aplicação Extra"));
        if (!inicio.isEmpty())
            MsgErro = inicio + kQuebraLinha + QStringLiteral("C.A.Grupo Extra: ")
                + Retorna_Fonte_Extra(c, QStringLiteral("VINGRUPO")) + QStringLiteral(" e C.A.Código Extra: ")
                + Retorna_Fonte_Extra(c, QStringLiteral("VINCODIGO"));
        return false;
    }
    const QString inicio = InicioExtra(tipo, QStringLiteral("Grupo da Fonte de Recurso Extra"));
    if (!inicio.isEmpty())
        MsgErro = inicio + kQuebraLinha + QStringLiteral("F.R.Grupo Extra: ")
            + Retorna_Fonte_Extra(c, QStringLiteral("FONGRUPO"));
    return false;
}

bool Valida_Fonte_Orcam(const TContextoRegras& c, const QString& Foninduso, const QString& FONGRUPO,
                        const QString& Foncodigo, const QString& FONRO, const QString& VINGRUPO,
                        const QString&, const QString& TipoValidacao, QString& MsgErro)
{
    using namespace RegrasFonteExtra_;
    MsgErro.clear();
    const QString* argumentos[] = {&Foninduso, &FONGRUPO, &Foncodigo, &FONRO, &VINGRUPO};
    for (std::size_t i = 0; i < std::size(kPartesOrcam); ++i) {
        const ParteOrcam& p = kPartesOrcam[i];
        const QString reservado = Retorna_Fonte_Extra(c, QString::fromUtf16(p.parte)).trimmed();
        if (reservado.isEmpty() || *argumentos[i] != reservado)
            continue;
        const QString inicio = InicioOrcam(TipoValidacao.toUpper(), QString::fromUtf16(p.rotulo));
        if (!inicio.isEmpty())
            MsgErro = inicio + kQuebraLinha + QString::fromUtf16(p.linhaValor) + reservado;
        return false;
    }
    return true;
}

} // namespace RegrasFonteExtra
