// 5.28 RSP: the unpaid commitments of earlier exercises. In January their
// opening balances (10) per funding source (11) and the creditor of those
// before 2013 (12); every month the cancellations of the month (20) with
// their source (21).
// Unlike 2023: no move of the balances between old and new sources in
// January and no preparation of the cancellations' old source before the
// run; the sources have three characters (FRC and VINGRUPO) and no CO code;
// every row of TCE_RESTOS is listed, whichever its entity; a Fundeb source
// sends no cancellation act; a month without records sends "99;".
#include "generators/2022/TdmGera2022.h"
#include "generators/common/modulo/CamposCds.h"

#include "core/Funcoes.h"

namespace RSP_2022_ {

using CamposCds::campo;
using CamposCds::data;
using CamposCds::digitosData;
using CamposCds::positivo;
using CamposCds::valor;

// The funding source of a row `d`, else of its commitment `da`: FRC's
// second digit and VINGRUPO's last two, each padded with zeros.
QString SQL_Fonte(const char* d, const char* da)
{
    const QString frc = da ? QStringLiteral("COALESCE(%1.frc, %2.frc)").arg(QLatin1String(d), QLatin1String(da))
                           : QStringLiteral("%1.frc").arg(QLatin1String(d));
    const QString vingrupo = da ? QStringLiteral("COALESCE(%1.vingrupo, %2.vingrupo)").arg(QLatin1String(d), QLatin1String(da))
                                : QStringLiteral("%1.vingrupo").arg(QLatin1String(d));
    return QStringLiteral("SUBSTRING(LPAD(TRIM(%1), 2, '0') FROM 2 FOR 1) || SUBSTRING(LPAD(TRIM(%2), 3, '0') FROM 2 FOR 2)")
        .arg(frc, vingrupo);
}

// The Fundeb sources, whose cancellations go without act.
bool fonteFundeb(const QString& fonte)
{
    static const QStringList fontes{QStringLiteral("148"), QStringLiteral("149"), QStringLiteral("150"),
                                    QStringLiteral("151"), QStringLiteral("152"), QStringLiteral("248"),
                                    QStringLiteral("249"), QStringLiteral("250"), QStringLiteral("251"),
                                    QStringLiteral("252")};
    return fontes.contains(fonte);
}

// The commitment of key `chave`: the current row of CdsAux.
void registro10(TdmGera2022& dm, const QString& chave)
{
    TClientDataSet& cds = dm.CdsAux;
    dm.Gravar_Linha(Formata_Campo(QStringLiteral("TF"), 2, QStringLiteral("10"))
                        + Formata_Campo(QStringLiteral("ST"), 15, chave)
                        + Formata_Campo(QStringLiteral("TF"), 2, dm.CodigoSicom)
                        + Formata_Campo(QStringLiteral("ST"), 8, campo(cds, "UNIDADE_TCE"))
                        + Formata_Campo(QStringLiteral("ST"), 8, campo(cds, "UNIDADE_ORIGEM_TCE"))
                        + Formata_Campo(QStringLiteral("ST"), 22, campo(cds, "NRO_EMP_TCE"))
                        + Formata_Campo(QStringLiteral("ST"), 4, campo(cds, "EXERCICIO_EMP"))
                        + Formata_Campo(QStringLiteral("DS"), 8, data(cds, "DATA_EMP"))
                        + Formata_Campo(QStringLiteral("ST"), 21, campo(cds, "DOTACAO_ORIGEM"))
                        + Formata_Campo(QStringLiteral("VL"), 14, valor(cds, "VALOR_ORIGEM_EMP"))
                        + Formata_Campo(QStringLiteral("VL"), 14, valor(cds, "SALDO_ANT_PROC"))
                        + Formata_Campo(QStringLiteral("VL"), 14, valor(cds, "SALDO_ANT_NPROC")),
                    true);
}

// A source of record `chave`: the current row of CdsAux1.
void registro11(TdmGera2022& dm, const QString& chave)
{
    TClientDataSet& cds = dm.CdsAux1;
    dm.Gravar_Linha(Formata_Campo(QStringLiteral("TF"), 2, QStringLiteral("11"))
                        + Formata_Campo(QStringLiteral("ST"), 15, chave)
                        + Formata_Campo(QStringLiteral("TF"), 3, campo(cds, "CODFONTERECURSOS"))
                        + Formata_Campo(QStringLiteral("VL"), 14, valor(cds, "VLORIGINAL"))
                        + Formata_Campo(QStringLiteral("VL"), 14, valor(cds, "VLSALDOANTPROCE"))
                        + Formata_Campo(QStringLiteral("VL"), 14, valor(cds, "VLSALDOANTNAOPROC")),
                    true);
}

// The creditor of record `chave`: the current row of CdsAux.
void registro12(TdmGera2022& dm, const QString& chave)
{
    TClientDataSet& cds = dm.CdsAux;
    dm.Gravar_Linha(Formata_Campo(QStringLiteral("TF"), 2, QStringLiteral("12"))
                        + Formata_Campo(QStringLiteral("ST"), 15, chave)
                        + Formata_Campo(QStringLiteral("TF"), 1, campo(cds, "TIPODOC_CREDOR"))
                        + Formata_Campo(QStringLiteral("ST"), 14, Somente_Numeros(campo(cds, "NRODOC_CREDOR"))),
                    true);
}

// The cancellation `codigo` of CdsAux's commitment, the current row of
// CdsAux2, checked, and its source.
void cancelamento(TdmGera2022& dm, const QString& codigo)
{
    TClientDataSet& cds = dm.CdsAux2;
    const QString numero = campo(dm.CdsAux, "NRO_EMP_KWIM");
    const QString naoInformado = QStringLiteral("NÃO INFORMADO. Nro Empenho: ") + numero;
    const QString abaGavro = QStringLiteral("INFORMAR EM: MÓDULO CONTAS > DESPESA > EMPENHO > ABA GAVRO");
    const QString justificativa = campo(cds, "JUSTIFICATIVA");
    QString ato = campo(cds, "ATO_CANCELAMENTO_RP");
    QString dataAto = digitosData(cds, "DT_ATO_CANCELAMENTO_RP");
    if (justificativa.trimmed().isEmpty())
        dm.Gravar_Log({QStringLiteral("(20) JUSTIFICATIVA"), naoInformado,
                       QStringLiteral("INFORMAR EM: MÓDULO CONTAS > DESPESA > EMPENHO > HISTÓRICO"), false});
    if (ato.trimmed().isEmpty())
        dm.Gravar_Log({QStringLiteral("(20) ATO QUE AUTORIZOU O CANCELAMENTO"), naoInformado, abaGavro, false});
    if (dataAto.trimmed().isEmpty())
        dm.Gravar_Log({QStringLiteral("(20) DATA DO ATO QUE AUTORIZOU O CANCELAMENTO"), naoInformado, abaGavro, false});
    const QString fonte = campo(cds, "CODFONTERECURSOS2").trimmed();
    if (fonte.isEmpty())
        dm.Gravar_Log({QStringLiteral("A FONTE DE RECURSO DO EMPENHO: ") + numero, QStringLiteral("NÃO INFORMADO."),
                       QStringLiteral("INFORMAR EM: MÓDULO CONTAS - DESPESA - EMPENHOS - LOCALIZE O EMPENHO E ALTERE "
                                      "INFORMANDO-O."),
                       false});
    else if (fonteFundeb(fonte)) {
        ato.clear();
        dataAto.clear();
    }
    const QString valor = positivo(cds, "VLMOVIMENTACAO");
    dm.Gravar_Linha(Formata_Campo(QStringLiteral("TF"), 2, QStringLiteral("20"))
                        + Formata_Campo(QStringLiteral("ST"), 15, codigo)
                        + Formata_Campo(QStringLiteral("TF"), 2, dm.CodigoSicom)
                        + Formata_Campo(QStringLiteral("ST"), 8, campo(dm.CdsAux, "UNIDADE_TCE"))
                        + Formata_Campo(QStringLiteral("ST"), 8, campo(dm.CdsAux, "UNIDADE_ORIGEM_TCE"))
                        + Formata_Campo(QStringLiteral("ST"), 22, campo(dm.CdsAux, "NRO_EMP_TCE"))
                        + Formata_Campo(QStringLiteral("ST"), 4, campo(cds, "EXERCICIOEMPENHO2"))
                        + Formata_Campo(QStringLiteral("ST"), 8, digitosData(cds, "DTEMPENHO2"))
                        + Formata_Campo(QStringLiteral("TF"), 1, campo(cds, "TIPORESTOSPAGAR"))
                        + Formata_Campo(QStringLiteral("TF"), 1, QStringLiteral("1"))
                        + Formata_Campo(QStringLiteral("ST"), 8, digitosData(cds, "DTMOVIMENTACAO"))
                        + Formata_Campo(QStringLiteral("ST"), 21, QString())
                        + Formata_Campo(QStringLiteral("VL"), 14, valor)
                        + Formata_Campo(QStringLiteral("ST"), 2, QString())
                        + Formata_Campo(QStringLiteral("ST"), 5, QString())
                        + Formata_Campo(QStringLiteral("ST"), 500, justificativa)
                        + Formata_Campo(QStringLiteral("ST"), 20, ato) + Formata_Campo(QStringLiteral("ST"), 8, dataAto),
                    true);
    dm.Gravar_Linha(Formata_Campo(QStringLiteral("TF"), 2, QStringLiteral("21"))
                        + Formata_Campo(QStringLiteral("ST"), 15, codigo)
                        + Formata_Campo(QStringLiteral("TF"), 3, fonte)
                        + Formata_Campo(QStringLiteral("VL"), 14, valor),
                    true);
}

} // namespace RSP_2022_

void TdmGera2022::GeraAM_RSP()
{
    using RSP_2022_::campo;
    if (!Abrir_Arquivo())
        return;
    Contador = 0;
    const bool janeiro = mesAtu == QLatin1String("01");
    const TValores entidade{{QStringLiteral("EMPRESA"), Variant(qint64(CodEntidade))}};
    const TValores mes{{QStringLiteral("EMPRESA"), Variant(qint64(CodEntidade))},
                       {QStringLiteral("MES"), Variant(qint64(mesAtu.toInt()))}};
    // Every payable the unpaid-commitments window listed.
    Abrir_Consulta(QStringLiteral("SELECT t.* FROM tce_restos t WHERE 1 = 1 ") + SQL_Restos_Da_Base(QStringLiteral("t"))
                       + QStringLiteral("ORDER BY t.id"),
                   CdsAux);
    // Their balances per source, on the entity's allotments of payables.
    Abrir_Consulta(QStringLiteral("SELECT CAST(d.ano_resto AS INTEGER) AS exercicioempenho, d.nempg AS nroempenho, ")
                       + RSP_2022_::SQL_Fonte("d", nullptr)
                       + QStringLiteral(" AS codfonterecursos, d.vaoriginal AS vloriginal, "
                                        "SUM(CASE WHEN dd.rproc = 'S' THEN d.vadem ELSE 0 END) AS vlsaldoantproce, "
                                        "SUM(CASE WHEN dd.rproc = 'N' THEN d.vadem ELSE 0 END) AS vlsaldoantnaoproc "
                                        "FROM despes d JOIN desdis dd ON dd.ficha = d.ficha AND dd.db = d.db "
                                        "WHERE d.vadem > 0 AND dd.balco LIKE '3211%' AND dd.empresa = :EMPRESA ")
                       + SQL_Da_Base(QStringLiteral("dd")) + QStringLiteral("GROUP BY 1, 2, 3, 4 ORDER BY 1, 2, 3"),
                   CdsAux1, entidade);
    // The month's cancellations of the entity's payables.
    Abrir_Consulta(
        QStringLiteral("SELECT da.nempg AS nroempenho2, COALESCE(d.ano_resto, da.ano_resto) AS exercicioempenho2, "
                       "da.datae AS dtempenho2, CASE WHEN dd.rproc = 'S' THEN 1 ELSE 2 END AS tiporestospagar, "
                       "d.datae AS dtmovimentacao, SUBSTRING(d.produ FROM 1 FOR 500) AS justificativa, "
                       "d.ato_cancelamento_rp, d.dt_ato_cancelamento_rp, d.codif, ")
            + RSP_2022_::SQL_Fonte("d", "da")
            + QStringLiteral(" AS codfonterecursos2, SUM(d.vadem) AS vlmovimentacao "
                             "FROM despes d "
                             "JOIN desdis dd ON dd.ficha = d.ficha AND dd.db = d.db "
                             "LEFT JOIN despes da ON da.pkemp = d.pkempa AND da.db = d.db "
                             "LEFT JOIN desfor df ON df.codif = d.codif AND df.db = d.db "
                             "WHERE d.vadem < 0 AND dd.balco LIKE '3211%' AND EXTRACT(MONTH FROM d.datae) = :MES "
                             "AND dd.empresa = :EMPRESA ")
            + SQL_Da_Base(QStringLiteral("dd"))
            + QStringLiteral("GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10 ORDER BY 1, 5, 10"),
        CdsAux2, mes);

    // January goes on with payables listed, another month with movements.
    const bool segue = janeiro ? !CdsAux.IsEmpty() : !CdsAux2.IsEmpty();
    int movimento = 0;
    if (segue) {
        Atualizar_Progresso(tela.progParcial, -99, CdsAux.RecordCount(), false);
        while (!CdsAux.Eof()) {
            const QString numero = campo(CdsAux, "NRO_EMP_KWIM");
            const QString exercicio = campo(CdsAux, "EXERCICIO_EMP");
            const QString chave = exercicio + QStringLiteral("%1").arg(numero.toLongLong(), 6, 10, QLatin1Char('0'));
            if (janeiro) {
                RSP_2022_::registro10(*this, chave);
                ++Contador;
                for (CdsAux1.First(); !CdsAux1.Eof(); CdsAux1.Next())
                    if (campo(CdsAux1, "NROEMPENHO") == numero && campo(CdsAux1, "EXERCICIOEMPENHO") == exercicio) {
                        RSP_2022_::registro11(*this, chave);
                        ++Contador;
                    }
                if (exercicio < QLatin1String("2013")) {
                    RSP_2022_::registro12(*this, chave);
                    ++Contador;
                }
            }
            for (CdsAux2.First(); !CdsAux2.Eof(); CdsAux2.Next()) {
                if (campo(CdsAux2, "NROEMPENHO2") != numero || campo(CdsAux2, "EXERCICIOEMPENHO2") != exercicio)
                    continue;
                Adicionar_Fornecedor_Remessa(campo(CdsAux2, "CODIF"));
                RSP_2022_::cancelamento(*this, QString::number(++movimento));
                Contador += 2;
            }
            Proximo_Registro();
        }
    }
    CdsAux1.Close();
    CdsAux2.Close();
    // Nothing written (no payable in January, no movement of a listed
    // payable otherwise): the court still wants the empty-file record.
    if (Contador < 1)
        Gravar_Arquivo_Vazio();
    Fechar_Arquivo();
}
