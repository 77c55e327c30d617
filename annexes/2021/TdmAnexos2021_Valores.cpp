// The 2021 value routines that no single annex query gives: payables of the
// previous exercise's document paid or cancelled in the period, and what the
// previous exercise's annex VIII stored.
#include "annexes/2021/TdmAnexos2021.h"

#include "annexes/engine/ConsultaPeriodo.h"
#include "annexes/engine/EmpenhosInscritos.h"
#include "core/FuncoesBD.h"
#include "core/TDM.h"
#include "platform/dataset/TField.h"
#include "platform/db/TFDConnection.h"
#include "platform/db/TFDQuery.h"

#include <QStringList>

namespace TdmAnexos2021_Valores_ {

Decimal emCentavos(const Decimal& v) { return v.rescaled(2, RoundingMode::HalfAwayFromZero); }

// The sources of a kind: education, health, FUNDEB.
QStringList fontesDoTipo(const QString& tipo)
{
    if (tipo == QLatin1String("E"))
        return {QStringLiteral("101"), QStringLiteral("201")};
    if (tipo == QLatin1String("S"))
        return {QStringLiteral("102"), QStringLiteral("202")};
    if (tipo == QLatin1String("F"))
        return {QStringLiteral("118"), QStringLiteral("218"), QStringLiteral("119"), QStringLiteral("219")};
    return {};
}

// A list written as " '118', '119' ": each code without blanks and quotes.
QStringList fontesDaLista(const QString& lista)
{
    QStringList r;
    for (QString c : lista.split(QLatin1Char(','))) {
        c = c.trimmed();
        if (c.size() >= 2 && c.startsWith(QLatin1Char('\'')) && c.endsWith(QLatin1Char('\'')))
            c = c.mid(1, c.size() - 2).trimmed();
        if (!c.isEmpty())
            r << c;
    }
    return r;
}

// The commitments of `fontes` inscribed with (S) or without (N) cash, of
// the previous exercise's document or the year's own.
ListaEmpenhos inscritos(const QString& caixa, const QStringList& fontes, bool anoAnterior = true)
{
    return empenhosInscritos(anoAnterior, [&](const TDataSet& ds) {
        return textoInscrito(ds, "DISPCAIXA") == caixa && fontes.contains(textoInscrito(ds, "FONTERECURSO").trimmed());
    });
}

// A stored setting: written with a decimal comma, read with a comma or a
// point alike; empty or not a number counts as 0.
Decimal valorGravado(const QString& texto)
{
    const QString t = texto.trimmed();
    const auto v = Decimal::parse(t, t.contains(QLatin1Char(',')) ? QLatin1Char(',') : QLatin1Char('.'));
    return v ? emCentavos(*v) : Decimal();
}

} // namespace TdmAnexos2021_Valores_

Decimal TdmAnexos2021::somaEmpenhos(const QString& sql, const ListaEmpenhos& empenhos)
{
    // Each number once, so the chunks' sums add up to the whole list's.
    Decimal total;
    for (const ListaEmpenhos::Lote& lote : empenhos.lotes()) {
        TFDQuery q;
        abre(q, sql + lote.marcas + QLatin1Char(')'), lote.valores);
        q.First();
        if (!q.IsEmpty() && !q.Fields()[0].IsNull())
            total += q.Fields()[0].AsBCD();
    }
    return TdmAnexos2021_Valores_::emCentavos(total);
}

Decimal TdmAnexos2021::rpPagoSemDisponibilidade(const QString& tipo, const QString& fontes)
{
    namespace L = TdmAnexos2021_Valores_;
    if (opcaoDespLiq)
        return {};
    const QStringList lista = fontes.trimmed().isEmpty() ? L::fontesDoTipo(tipo) : L::fontesDaLista(fontes);
    const ListaEmpenhos empenhos = L::inscritos(QStringLiteral("N"), lista, pagosNoDocumentoAnterior());
    if (empenhos.vazia())
        return {};
    return somaEmpenhos(QStringLiteral("SELECT CAST(SUM(A.VAPAG) AS NUMERIC(18,4)) AS VALOR_PAGO FROM VIEWVAPAG A "
                                       "INNER JOIN DESDIS B ON B.FICHA = A.FICHA "
                                       "WHERE B.BALCO LIKE '3211%' AND A.DTPAG BETWEEN :INICIO AND :FIM "
                                       "AND A.NEMPG IN ("),
                        empenhos);
}

Decimal TdmAnexos2021::rpCancelado(const QString& tipo)
{
    namespace L = TdmAnexos2021_Valores_;
    if (opcaoDespLiq)
        return {};
    const ListaEmpenhos empenhos = L::inscritos(QStringLiteral("S"), L::fontesDoTipo(tipo));
    if (empenhos.vazia())
        return {};
    return somaEmpenhos(QStringLiteral("SELECT CAST(SUM(A.VADEM) * -1 AS NUMERIC(18,4)) AS VALOR_CANCELADO "
                                       "FROM DESPES A INNER JOIN DESDIS B ON B.FICHA = A.FICHA "
                                       "WHERE B.BALCO LIKE '3211%' AND A.DATAE BETWEEN :INICIO AND :FIM "
                                       "AND A.TPEM = 'AN' AND A.VADEM < 0 AND A.NEMPG IN ("),
                        empenhos);
}

bool TdmAnexos2021::abreAnoAnterior()
{
    return DM && DM->AbreConexaoAnoAnterior(QString::number(exercicio() - 1), QString(), false);
}

Decimal TdmAnexos2021::valorAnexoVIIIAnterior(const QString& chave)
{
    bool numero = false;
    const int usuario = getCodigoUsuario().trimmed().toInt(&numero);
    if (!numero)
        return {};
    return TdmAnexos2021_Valores_::valorGravado(
        Le_IniDB(usuario, QStringLiteral("GAVROPARAM.ini"), QStringLiteral("ANEXO8"), chave, true));
}

Decimal TdmAnexos2021::receitaFundebAnoAnterior()
{
    if (!abreAnoAnterior())
        return {};
    return valorAnexoVIIIAnterior(QStringLiteral("RECEITA_FUNDEB"));
}

Decimal TdmAnexos2021::aplicacaoFundebAnoAnterior(const QString& tipo)
{
    namespace L = TdmAnexos2021_Valores_;
    const QString t = tipo.trimmed().toUpper();
    if (t != QLatin1String("IMPOSTOS") && t != QLatin1String("VAAT"))
        return {};
    if (!abreAnoAnterior())
        return {};
    const Decimal aplicado = valorAnexoVIIIAnterior(QStringLiteral("APLICACAO_FUNDEB_") + t);
    const int ano = exercicio();
    if (ano >= 2022)
        return aplicado;

    // Before 2022 the stored application lacks what the previous year left
    // to pay of its FUNDEB education expense.
    const int anterior = ano - 1;
    TFDQuery q(&DM->ConexaoAnt);
    q.setSQL(QStringLiteral(
        "SELECT CASE WHEN DD.VINGRUPO IN (018, 019) THEN 'RP_IMPOSTOS' "
        "WHEN DD.VINGRUPO IN (066, 067) THEN 'RP_VAAT' END AS CHAVE, "
        "CAST(COALESCE(SUM(DN.EMPATUAL), 0) - COALESCE(SUM(DN.LIQATUAL), 0) AS NUMERIC(18,4)) + "
        "CAST(COALESCE(SUM(DN.LIQATUAL), 0) - COALESCE(SUM(DN.PAGOATUAL), 0) AS NUMERIC(18,4)) AS VALOR_RESTOS "
        "FROM DESPESA_NIVEL(:INICIO, :FIM) DN "
        "INNER JOIN DESDIS DD ON DD.FICHA = DN.FICHA "
        "LEFT JOIN TABSUBFUNCAO TS ON TS.SUBFUNCAO = DD.SUBFUNCAO "
        "LEFT JOIN TABPROGRAMA TP ON TP.PROGRAMA = DD.PROGRAMA "
        "WHERE DD.FUNCAO = '12' AND ((DD.FONCODIGO = 01) AND (DD.VINGRUPO IN (018, 019, 066, 067))) "
        "GROUP BY 1"));
    const std::vector<std::pair<QString, Variant>> valores = {{QStringLiteral("INICIO"), Variant(QDate(anterior, 1, 1))},
                                                              {QStringLiteral("FIM"), Variant(QDate(anterior, 12, 31))}};
    for (const auto& [nome, v] : valores)
        q.ParamByName(nome).setValue(v);
    gravaConsulta(q.SQL(), valores);
    q.Open();
    Decimal restos;
    const QString chave = QStringLiteral("RP_") + t;
    for (q.First(); !q.Eof(); q.Next()) {
        const TField& c = q.FieldByName(QStringLiteral("CHAVE"));
        if (!c.IsNull() && c.AsString().startsWith(chave)) {
            const TField& v = q.FieldByName(QStringLiteral("VALOR_RESTOS"));
            restos = v.IsNull() ? Decimal() : L::emCentavos(v.AsBCD());
            break;
        }
    }
    q.Close();
    return L::emCentavos(aplicado + restos);
}
