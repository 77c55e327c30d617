/*
 * Ties revenue codes to the funding sources linked to them in TABRECEITA_FONTE for the exercise
 * and state. The state rules are left to RegrasVinculoReceita; the methods here hand it Contexto()
 * with the object's own data and run the query on Qrx. ValidaVinculoReceitaFonte and
 * MontaFiltroVinculoReceitaFonte both go through RetornaFiltroVincReceita, which gives the sources
 * as one comma-separated string: the first tests a source against it, the second turns it into an
 * SQL condition. For both, an empty string means no restriction. RETORNA_FONTE_STN stands apart
 * and looks its codes up in CDSAUX.
 */
#include "checks/RegrasVinculoReceita.h"
#include "checks/TVerificacoesCadastro.h"
#include "pcasp/TPCASP.h"

#include "core/Configuracao.h"
#include "core/FuncoesTexto.h"
#include "platform/ini/TIniFile.h"

namespace VinculoReceitaFonte_ {

// Both callers leave early on this case and put no restriction. Case and outer blanks of the field
// name do not count, so " vingrupo " matches, but the state must be exactly "GO".
bool GoPorVinculo(const TContextoRegras& ctx, const QString& CampoFonteRetorno)
{
    return ctx.UF == u"GO" && CampoFonteRetorno.trimmed().toUpper() == u"VINGRUPO";
}

} // namespace VinculoReceitaFonte_

QString TVerificacoesCadastro::RetornaFoniduso_SICOMMG(const QString& VINGRUPO) const
{
    return RegrasVinculoReceita::RetornaFoniduso_SICOMMG(Contexto(), VINGRUPO);
}

QString TVerificacoesCadastro::RetornaFongrupo_SICOMMG(const QString& VINGRUPO) const
{
    return RegrasVinculoReceita::RetornaFongrupo_SICOMMG(Contexto(), VINGRUPO);
}

bool TVerificacoesCadastro::Verifica_EntidadeEspecial() const
{
    // The CNPJ is read once per object. A flag of its own marks it as read, so an empty answer is
    // not asked for again; it is set last, so a read that throws is tried again on the next call.
    if (!m_cnpjEntidadeEspecialLido) {
        // The same entity whose sources the chart-of-accounts rules treat apart.
        m_cnpjEntidadeEspecial = TPCASP::CNPJFonteEntidade();
        m_cnpjEntidadeEspecialLido = true;
    }
    return RegrasVinculoReceita::Verifica_EntidadeEspecial(Contexto(), CGC, m_cnpjEntidadeEspecial);
}

bool TVerificacoesCadastro::UtilizaVinculoReceitaFonte() const
{
    // The entity test counts for MG only.
    const bool especial = UF == u"MG" && Verifica_EntidadeEspecial();
    return RegrasVinculoReceita::UtilizaVinculoReceitaFonte(Contexto(), especial);
}

// CampoFonteRetorno must be among the columns of CampoSQL, since it is read back from the result;
// both callers here pass one column for the two.
QString TVerificacoesCadastro::RetornaFiltroVincReceita(const QString& Codre, const QString& CampoSQL,
                                                        const QString& CampoFonteRetorno, const QStringList* Filtros)
{
    // Names spliced into the statement come from the link table's columns only.
    const QString colunas = RegrasVinculoReceita::ColunasPermitidas(CampoSQL);
    const QString retorno = RegrasVinculoReceita::ColunasPermitidas(CampoFonteRetorno);
    const TContextoRegras ctx = Contexto();
    const bool especial = UF == u"MG" && Verifica_EntidadeEspecial();
    // Without a prefix there is nothing to search for: the answer is empty and no query runs.
    const QString prefixo = RegrasVinculoReceita::PrefixoReceita(ctx, Codre, especial);
    if (prefixo.trimmed().isEmpty())
        return QString();
    const auto extras = RegrasVinculoReceita::FiltrosExtras(ctx, Filtros);

    FechaAoFim encerra(*this);
    Qrx.Close();
    Qrx.setConnection(&ConexaoPCASP);
    // The dots are taken out of the stored code before the comparison, so a stored "1.1.1" is
    // compared as "111" and the prefix has to come without dots.
    QString sql = QStringLiteral("select distinct ") + colunas + QStringLiteral(" from TABRECEITA_FONTE "
                                                                               "where (replace (codre, '.', '') like :PREFIXO) "
                                                                               "  and exercicio = :EXERCICIO "
                                                                               "  and uf = :UF "
                                                                               "  and fonte_origem <> 'S' ");
    // Each extra filter gets a numbered parameter, FILTRO0, FILTRO1 and so on. The binding loop
    // below must walk the same list in the same order.
    for (std::size_t i = 0; i < extras.size(); ++i)
        sql += QStringLiteral(" AND (%1 LIKE :FILTRO%2) ").arg(extras[i].first).arg(i);
    sql += QStringLiteral("order by exercicio, uf, codre, frg, frc, vingrupo ");
    Qrx.setSQL(sql);
    Qrx.ParamByName(QStringLiteral("PREFIXO")).setValue(Variant(prefixo + QLatin1Char('%')));
    Qrx.ParamByName(QStringLiteral("EXERCICIO")).setValue(Variant(Mexer));
    Qrx.ParamByName(QStringLiteral("UF")).setValue(Variant(UF));
    for (std::size_t i = 0; i < extras.size(); ++i)
        Qrx.ParamByName(QStringLiteral("FILTRO%1").arg(i)).setValue(Variant(extras[i].second + QLatin1Char('%')));
    Qrx.Open();

    QStringList valores;
    for (Qrx.First(); !Qrx.Eof(); Qrx.Next())
        valores << Qrx.FieldByName(retorno).AsString().trimmed();
    QString r;
    for (qsizetype i = 0; i < valores.size(); ++i) {
        if (valores[i].isEmpty())
            continue;
        r += valores[i];
        if (i + 1 < valores.size())
            r += QStringLiteral(", ");
    }
    return r;
}

// True also when there is nothing to compare with: a blank argument, or a revenue code with no
// linked source. Only a list that was found can refuse a source.
bool TVerificacoesCadastro::ValidaVinculoReceitaFonte(const QString& Codre, const QString& Fonte,
                                                      const QString& CampoFonteRetorno, const QStringList* Filtros)
{
    if (VinculoReceitaFonte_::GoPorVinculo(Contexto(), CampoFonteRetorno))
        return true;
    if (Codre.trimmed().isEmpty() || Fonte.trimmed().isEmpty() || CampoFonteRetorno.trimmed().isEmpty())
        return true;
    const QString L = RetornaFiltroVincReceita(Codre, CampoFonteRetorno, CampoFonteRetorno, Filtros);
    if (L.trimmed().isEmpty())
        return true;
    return RegrasVinculoReceita::FonteConfere(L, Fonte);
}

// An empty result means that the caller has no condition to add, not that no source is allowed.
QString TVerificacoesCadastro::MontaFiltroVinculoReceitaFonte(const QString& CampoSQL, const QString& Codre,
                                                              const QString& CampoFonteRetorno,
                                                              const QStringList* Filtros)
{
    if (VinculoReceitaFonte_::GoPorVinculo(Contexto(), CampoFonteRetorno))
        return QString();
    if (CampoSQL.trimmed().isEmpty() || Codre.trimmed().isEmpty() || CampoFonteRetorno.trimmed().isEmpty())
        return QString();
    // The condition's column is checked before anything is read.
    RegrasVinculoReceita::ColunasPermitidas(CampoSQL);
    const QString L = RetornaFiltroVincReceita(Codre, CampoFonteRetorno, CampoFonteRetorno, Filtros);
    if (L.trimmed().isEmpty())
        return QString();
    return RegrasVinculoReceita::CondicaoFontes(CampoSQL, L);
}

QString TVerificacoesCadastro::RETORNA_FONTE_STN(const QString& FONTE_STN)
{
    if (!CDSAUX.Active()) {
        CDSAUX.setCommandText(QStringLiteral("SELECT * FROM FONTE_STN ") + FiltroDB(QString(), QStringLiteral("where"))
                              + QStringLiteral(" ORDER BY FONTE_STN"));
        CDSAUX.Open();
        // FindKey searches by the current index, so the index field has to be set before the
        // lookup below.
        CDSAUX.setIndexFieldNames(QStringLiteral("FONTE_STN"));
    }
    // Only 2019 needs the lookup: there "100" is searched as "100.0000", and a null string tells
    // that it was not found. In other years the code comes back unchanged.
    if (FONTE_STN.trimmed().isEmpty() || Contexto().Exercicio() != 2019)
        return FONTE_STN;
    if (CDSAUX.FindKey({Variant(FONTE_STN + QStringLiteral(".0000"))}))
        return CDSAUX.FieldByName(QStringLiteral("FONTE_STN")).AsString();
    return QString();
}
