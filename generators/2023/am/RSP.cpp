// 5.29 RSP: the entity's unpaid commitments of earlier exercises. In January
// their opening balances (10) per funding source (11), their creditor when
// older than 2013 (12) and the move of every balance from its old
// three-digit source to the seven-digit one (20 of kinds 6 and 5, each with
// its sources, 21); every month the cancellations of the month (20 of kind 1
// and its source, 21).
// Unlike 2024: the old source is FONTE_TCE_ANT's three digits, written in
// records 11 and in the reclassification's 21 with the CO code it maps to;
// every balance is reclassified, per creditor, on the exercise's 2nd of
// January; no check of unpaid commitments missing from the preview; a
// cancellation has one source; before the run the cancellations take the
// old source of their commitment (Preparar_RSP_Fonte_Anterior).
// Records: registro10 (a commitment's opening balances), registro11 (a
// balance per source), registro12 (its creditor), registro20 (a movement),
// registro21 (a movement's source).
#include "generators/2023/TdmGera2023.h"
#include "generators/common/modulo/CamposCds.h"

#include "core/Funcoes.h"

#include <optional>

namespace RSP_2023_ {

using CamposCds::campo;
using CamposCds::data;
using CamposCds::digitosData;
using CamposCds::valor;

// The commitment of key `chave`: the current row of CdsAux.
void registro10(TdmGera2023& dm, const QString& chave)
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

// The creditor of record `chave`: the current row of CdsAux.
void registro12(TdmGera2023& dm, const QString& chave)
{
    TClientDataSet& cds = dm.CdsAux;
    dm.Gravar_Linha(Formata_Campo(QStringLiteral("TF"), 2, QStringLiteral("12"))
                        + Formata_Campo(QStringLiteral("ST"), 15, chave)
                        + Formata_Campo(QStringLiteral("TF"), 1, campo(cds, "TIPODOC_CREDOR"))
                        + Formata_Campo(QStringLiteral("ST"), 14, Somente_Numeros(campo(cds, "NRODOC_CREDOR"))),
                    true);
}

// A movement of CdsAux's commitment as record 20 writes it.
struct TMovimento {
    QString exercicio, dataEmpenho, tipoResto, tipo, data, valor, justificativa, ato, dataAto;
};

// The movement `codigo` of CdsAux's commitment.
void registro20(TdmGera2023& dm, const QString& codigo, const TMovimento& m)
{
    TClientDataSet& cds = dm.CdsAux;
    dm.Gravar_Linha(Formata_Campo(QStringLiteral("TF"), 2, QStringLiteral("20"))
                        + Formata_Campo(QStringLiteral("ST"), 15, codigo)
                        + Formata_Campo(QStringLiteral("TF"), 2, dm.CodigoSicom)
                        + Formata_Campo(QStringLiteral("ST"), 8, campo(cds, "UNIDADE_TCE"))
                        + Formata_Campo(QStringLiteral("ST"), 8, campo(cds, "UNIDADE_ORIGEM_TCE"))
                        + Formata_Campo(QStringLiteral("ST"), 22, campo(cds, "NRO_EMP_TCE"))
                        + Formata_Campo(QStringLiteral("ST"), 4, m.exercicio)
                        + Formata_Campo(QStringLiteral("ST"), 8, m.dataEmpenho)
                        + Formata_Campo(QStringLiteral("TF"), 1, m.tipoResto)
                        + Formata_Campo(QStringLiteral("TF"), 1, m.tipo) + Formata_Campo(QStringLiteral("ST"), 8, m.data)
                        + Formata_Campo(QStringLiteral("ST"), 21, QString())
                        + Formata_Campo(QStringLiteral("VL"), 14, m.valor)
                        + Formata_Campo(QStringLiteral("ST"), 2, QString())
                        + Formata_Campo(QStringLiteral("ST"), 5, QString())
                        + Formata_Campo(QStringLiteral("ST"), 500, m.justificativa)
                        + Formata_Campo(QStringLiteral("ST"), 20, m.ato)
                        + Formata_Campo(QStringLiteral("ST"), 8, m.dataAto),
                    true);
}

// The CO code the old source of a DESPES row `alias` stood for.
QString coAnterior(const char* alias)
{
    return QStringLiteral("CASE ") + TdmGera2023::SQL_Fonte_Anterior(QString::fromLatin1(alias))
           + QStringLiteral(" WHEN '101' THEN '1001' WHEN '201' THEN '1001' WHEN '102' THEN '1002' "
                            "WHEN '202' THEN '1002' WHEN '118' THEN '1070' WHEN '166' THEN '1070' "
                            "WHEN '218' THEN '1070' WHEN '266' THEN '1070' ELSE '0000' END");
}

bool doEmpenho(TClientDataSet& cds, const char* numero, const char* exercicio, TClientDataSet& empenho)
{
    return campo(cds, numero) == campo(empenho, "NRO_EMP_KWIM")
           && campo(cds, exercicio) == campo(empenho, "EXERCICIO_EMP");
}

// The columns a balance is reclassified by: a per-source row belongs to the
// per-creditor row whose columns all match its own, not to every one of its
// commitment and kind, or a creditor's movement would carry another
// creditor's sources and its records 21 would not add up to it.
const char* const kColunasReclassificacao[] = {
    "CODORGAO", "CODLO_ANT", "CFPRO_ANT", "CATEC_ANT", "NROEMPENHO", "DTEMPENHO", "EXERCICIOEMPENHO", "CODIF",
    "TIPODOCUMENTOCREDOR", "NRODOCUMENTOCREDOR", "NOMECREDOR", "TIPORESTOSPAGAR", "CODUNIDADE", "TIPOPROC"};

bool mesmaReclassificacao(TClientDataSet& a, TClientDataSet& b)
{
    for (const char* c : kColunasReclassificacao)
        if (campo(a, c) != campo(b, c))
            return false;
    return true;
}

// A balance of record `chave` per source: the current row of CdsAux1.
void registro11(TdmGera2023& dm, const QString& chave)
{
    TClientDataSet& cds = dm.CdsAux1;
    dm.Gravar_Linha(
        Formata_Campo(QStringLiteral("TF"), 2, QStringLiteral("11")) + Formata_Campo(QStringLiteral("ST"), 15, chave)
            + Formata_Campo(QStringLiteral("TF"), 3, campo(cds, "CODFONTERECURSOS_ANT"))
            + Formata_Campo(QStringLiteral("TF"), 4,
                            dm.Validar_CO_Fonte(campo(cds, "CODFONTERECURSOS"), campo(cds, "CODCO")))
            + Formata_Campo(QStringLiteral("VL"), 14, valor(cds, "VLORIGINAL"))
            + Formata_Campo(QStringLiteral("VL"), 14, valor(cds, "VLSALDOANTPROCE"))
            + Formata_Campo(QStringLiteral("VL"), 14, valor(cds, "VLSALDOANTNAOPROC")),
        true);
}

// A source of the movement `codigo`: `fonte` as `tamanho` digits, its CO
// code, the old source (a cancellation's: a blank field) and the amount.
// A reclassified balance without old source sends the zeros field 3 sends.
void registro21(TdmGera2023& dm, const QString& codigo, const QString& fonte, int tamanho, const QString& co,
                const std::optional<QString>& anterior, const QString& valor)
{
    dm.Gravar_Linha(Formata_Campo(QStringLiteral("TF"), 2, QStringLiteral("21"))
                        + Formata_Campo(QStringLiteral("ST"), 15, codigo)
                        + Formata_Campo(QStringLiteral("TF"), tamanho, fonte)
                        + Formata_Campo(QStringLiteral("TF"), 4, co)
                        + (anterior ? Formata_Campo(QStringLiteral("TF"), 3, *anterior)
                                    : Formata_Campo(QStringLiteral("ST"), 3, QString()))
                        + Formata_Campo(QStringLiteral("VL"), 14, valor),
                    true);
}

// January: the balances of CdsAux's commitment, per creditor (CdsAux3),
// leave their old source (kind 6) and enter the new one (kind 5), each with
// its sources (CdsAux4); the movements numbered on from `movimento`.
int reclassificar(TdmGera2023& dm, int& movimento)
{
    TClientDataSet& credores = dm.CdsAux3;
    TClientDataSet& fontes = dm.CdsAux4;
    int linhas = 0;
    // The exercise's 2nd of January.
    const QString dia = QStringLiteral("0201") + dm.AnoAtu;
    for (credores.First(); !credores.Eof(); credores.Next()) {
        if (!doEmpenho(credores, "NROEMPENHO", "EXERCICIOEMPENHO", dm.CdsAux))
            continue;
        dm.Adicionar_Fornecedor_Remessa(campo(credores, "CODIF"));
        TMovimento m{campo(credores, "EXERCICIOEMPENHO"),
                     digitosData(credores, "DTEMPENHO"),
                     campo(credores, "TIPORESTOSPAGAR"),
                     QString(),
                     dia,
                     valor(credores, "VLMOVIMENTACAO"),
                     QStringLiteral("Reclassificação para fonte padronizada"),
                     QString(),
                     QString()};
        for (const bool saida : {true, false}) {
            m.tipo = saida ? QStringLiteral("6") : QStringLiteral("5");
            const QString codigo = QString::number(++movimento);
            registro20(dm, codigo, m);
            ++linhas;
            for (fontes.First(); !fontes.Eof(); fontes.Next()) {
                if (!mesmaReclassificacao(fontes, credores))
                    continue;
                const QString nova = campo(fontes, "CODFONTERECURSOS");
                const QString anterior = campo(fontes, "CODFONTERECURSOS_ANT");
                registro21(dm, codigo, saida ? anterior : nova, saida ? 3 : 7,
                           dm.Validar_CO_Fonte(nova, campo(fontes, "CODCO")), anterior,
                           valor(fontes, "VLMOVIMENTACAO"));
                ++linhas;
            }
        }
    }
    return linhas;
}

// The cancellation `codigo` of CdsAux's commitment: the current row of
// CdsAux2, with its one source.
void cancelamento(TdmGera2023& dm, const QString& codigo)
{
    TClientDataSet& cds = dm.CdsAux2;
    const QString numero = campo(dm.CdsAux, "NRO_EMP_KWIM");
    const QString naoInformado = QStringLiteral("NÃO INFORMADO. Nro Empenho: ") + numero;
    const QString abaGavro = QStringLiteral("INFORMAR EM: MÓDULO CONTAS > DESPESA > EMPENHO > ABA GAVRO");
    const QString justificativa = campo(cds, "JUSTIFICATIVA");
    const QString ato = campo(cds, "ATO_CANCELAMENTO_RP");
    const QString dataAto = digitosData(cds, "DT_ATO_CANCELAMENTO_RP");
    if (justificativa.trimmed().isEmpty())
        dm.Gravar_Log({QStringLiteral("(20) JUSTIFICATIVA"), naoInformado,
                       QStringLiteral("INFORMAR EM: MÓDULO CONTAS > DESPESA > EMPENHO > HISTÓRICO"), false});
    if (ato.trimmed().isEmpty())
        dm.Gravar_Log({QStringLiteral("(20) ATO QUE AUTORIZOU O CANCELAMENTO"), naoInformado, abaGavro, false});
    if (dataAto.isEmpty())
        dm.Gravar_Log({QStringLiteral("(20) DATA DO ATO QUE AUTORIZOU O CANCELAMENTO"), naoInformado, abaGavro, false});
    const QString fonte = campo(cds, "CODFONTERECURSOS2");
    if (fonte.trimmed().isEmpty())
        dm.Gravar_Log({QStringLiteral("A FONTE DE RECURSO DO EMPENHO: ") + numero, QStringLiteral("NÃO INFORMADO."),
                       QStringLiteral("INFORMAR EM: MÓDULO CONTAS - DESPESA - EMPENHOS - LOCALIZE O EMPENHO E ALTERE "
                                      "INFORMANDO-O."),
                       false});
    const QString valor = CamposCds::positivo(cds, "VLMOVIMENTACAO");
    registro20(dm, codigo,
               {campo(cds, "EXERCICIOEMPENHO2"), digitosData(cds, "DTEMPENHO2"), campo(cds, "TIPORESTOSPAGAR"),
                QStringLiteral("1"), digitosData(cds, "DTMOVIMENTACAO"), valor, justificativa, ato, dataAto});
    registro21(dm, codigo, fonte, 7, dm.Validar_CO_Fonte(fonte, campo(cds, "CODCO")), std::nullopt, valor);
}

} // namespace RSP_2023_

QString TdmGera2023::SQL_Fonte_Anterior(const QString& alias)
{
    const QString c = alias + QStringLiteral(".FONTE_TCE_ANT");
    return QStringLiteral("SUBSTRING(") + c + QStringLiteral(" FROM 2 FOR 1) || SUBSTRING(") + c
           + QStringLiteral(" FROM 5 FOR 2)");
}

void TdmGera2023::Preparar_RSP_Fonte_Anterior()
{
    // As the file's own first step: only when it is written.
    if (!Arquivo_Selecionado(perfil().Titulo_Escritor(tAM, QStringLiteral("RSP"))))
        return;
    // The cancellations booked since the last run carry no old source: they
    // take their commitment's, which their CO code is read from. Only the
    // entity's, of the run's client base: a run changes no other entity's
    // rows, and the update then has no failure to fall back from.
    const QString pai = QStringLiteral("P.PKEMP = D.PKEMPA AND P.DB = D.DB AND P.FONTE_TCE_ANT IS NOT NULL "
                                       "AND P.VADEM > 0 AND P.REFORCO IS NULL");
    Executar_SQL(QStringLiteral("UPDATE DESPES D SET D.FONTE_TCE_ANT = (SELECT FIRST 1 P.FONTE_TCE_ANT FROM DESPES P "
                                "WHERE ")
                     + pai
                     + QStringLiteral(" ORDER BY P.PKEMP) "
                                      "WHERE D.FONTE_TCE_ANT IS NULL AND D.PKEMPA IS NOT NULL "
                                      "AND D.ANO_RESTO IS NOT NULL AND D.VADEM < 0 ")
                     + SQL_Da_Base(QStringLiteral("D"))
                     + QStringLiteral("AND EXISTS (SELECT 1 FROM DESPES P "
                                      "JOIN DESDIS DD ON DD.FICHA = P.FICHA AND DD.DB = P.DB "
                                      "WHERE ")
                     + pai + QStringLiteral(" AND DD.EMPRESA = :EMPRESA)"),
                 {{QStringLiteral("EMPRESA"), Variant(qint64(CodEntidade))}});
}

void TdmGera2023::GeraAM_RSP()
{
    using RSP_2023_::campo;
    if (!Abrir_Arquivo())
        return;
    const bool janeiro = mesAtu == QLatin1String("01");
    const TValores entidade{{QStringLiteral("EMPRESA"), Variant(qint64(CodEntidade))}};
    const TValores mes{{QStringLiteral("EMPRESA"), Variant(qint64(CodEntidade))},
                       {QStringLiteral("MES"), Variant(qint64(mesAtu.toInt()))}};

    // The commitments of the entity and client base only: the table holds
    // every entity's. By exercise and number: the table has no order of its
    // own, and a run must number the movements as the one before did.
    Abrir_Consulta(QStringLiteral("SELECT T.* FROM TCE_RESTOS T WHERE T.ENTIDADE = :EMPRESA ")
                       + SQL_Restos_Da_Base(QStringLiteral("T"))
                       + QStringLiteral("ORDER BY T.EXERCICIO_EMP, T.NRO_EMP_KWIM, T.ID"),
                   CdsAux, entidade);

    const QString anterior = SQL_Fonte_Anterior(QStringLiteral("D"));
    const QString co = RSP_2023_::coAnterior("D");
    const QString carregados = QStringLiteral("FROM DESPES D JOIN DESDIS DD ON DD.PK_DESDIS = D.FK_DESDIS ")
                               + SQL_Da_Base(QStringLiteral("DD"))
                               + QStringLiteral("WHERE DD.BALCO LIKE '3211%' AND DD.EMPRESA = :EMPRESA ")
                               + SQL_Da_Base(QStringLiteral("D"));
    // Balances per source.
    Abrir_Consulta(QStringLiteral("SELECT CAST(D.ANO_RESTO AS INTEGER) AS EXERCICIOEMPENHO, D.NEMPG AS NROEMPENHO, ")
                       + anterior + QStringLiteral(" AS CODFONTERECURSOS_ANT, D.FRI || D.FRG || D.FRC AS CODFONTERECURSOS, ")
                       + co
                       + QStringLiteral(" AS CODCO, SUM(D.VAORIGINAL) AS VLORIGINAL, "
                                        "SUM(CASE WHEN DD.RPROC = 'S' THEN D.VADEM ELSE 0 END) AS VLSALDOANTPROCE, "
                                        "SUM(CASE WHEN DD.RPROC = 'N' THEN D.VADEM ELSE 0 END) AS VLSALDOANTNAOPROC ")
                       + carregados + QStringLiteral("AND D.VADEM > 0 GROUP BY 1, 2, 3, 4, 5 ORDER BY 1, 2, 3"),
                   CdsAux1, entidade);

    // The month's cancellations, each of one source.
    Abrir_Consulta(
        QStringLiteral("SELECT TE.CODAUDESP AS CODORGAO2, COALESCE(D.CODLO_ANT, DA.CODLO_ANT) AS CODLO_ANT, "
                       "D.CFPRO_ANT, D.CATEC_ANT, "
                       "CASE WHEN D.FRI || D.FRG || D.FRC IS NOT NULL THEN D.FRI || D.FRG || D.FRC "
                       "ELSE DA.FRI || DA.FRG || DA.FRC END AS CODFONTERECURSOS2, "
                       "DA.NEMPG AS NROEMPENHO2, DA.DATAE AS DTEMPENHO2, "
                       "COALESCE(D.ANO_RESTO, DA.ANO_RESTO) AS EXERCICIOEMPENHO2, DF.CODIF, "
                       "CASE DF.CODTIP WHEN '02' THEN '1' WHEN '01' THEN '2' ELSE ' ' END AS TIPODOCUMENTOCREDOR2, "
                       "DF.INSMF AS NRODOCUMENTOCREDOR2, "
                       "CASE WHEN DD.RPROC = 'S' THEN 1 ELSE 2 END AS TIPORESTOSPAGAR, "
                       "D.DATAE AS DTMOVIMENTACAO, DD.RPROC AS TIPOPROC, '1' AS TIPOMOVIMENTO, "
                       "CAST(SUBSTRING(D.PRODU FROM 1 FOR 500) AS VARCHAR(500)) AS JUSTIFICATIVA, "
                       "D.ATO_CANCELAMENTO_RP, D.DT_ATO_CANCELAMENTO_RP, ")
            + co
            + QStringLiteral(" AS CODCO, "
                             "COALESCE(TU.CODTCE, TU.ORGAO || '0' || TU.UNIDADE) AS CODUNIDADE, "
                             "SUM(D.VADEM) AS VLMOVIMENTACAO "
                             "FROM DESPES D "
                             "JOIN DESPES DA ON DA.PKEMP = D.PKEMPA AND DA.DB = D.DB "
                             "JOIN DESDIS DD ON DD.FICHA = D.FICHA AND DD.DB = D.DB "
                             "LEFT JOIN TABEMPRESA TE ON TE.EMPRESA = DD.EMPRESA AND TE.DB = DD.DB "
                             "LEFT JOIN DESFOR DF ON DF.CODIF = D.CODIF AND DF.DB = D.DB "
                             "LEFT JOIN TABUNIDADE TU ON TU.CODLO = COALESCE(D.CODLO_ANT, DA.CODLO_ANT) "
                             "AND TU.DB = D.DB "
                             "WHERE D.VADEM < 0 AND EXTRACT(MONTH FROM D.DATAE) = :MES "
                             "AND DD.BALCO LIKE '3211%' AND DD.EMPRESA = :EMPRESA ")
            + SQL_Da_Base(QStringLiteral("D"))
            + QStringLiteral("GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20 "
                             "ORDER BY 6, 13, 5"),
        CdsAux2, mes);

    // January: the balances per creditor and per creditor and source.
    if (janeiro) {
        const QString colunas =
            QStringLiteral("SELECT TE.CODAUDESP AS CODORGAO, D.CODLO_ANT, D.CFPRO_ANT, D.CATEC_ANT, "
                           "D.NEMPG AS NROEMPENHO, D.DATAE AS DTEMPENHO, "
                           "CAST(D.ANO_RESTO AS INTEGER) AS EXERCICIOEMPENHO, DF.CODIF, "
                           "CASE DF.CODTIP WHEN '02' THEN '1' WHEN '01' THEN '2' ELSE ' ' END AS TIPODOCUMENTOCREDOR, "
                           "DF.INSMF AS NRODOCUMENTOCREDOR, DF.NOME AS NOMECREDOR, "
                           "CASE WHEN DD.RPROC = 'S' THEN 1 ELSE 2 END AS TIPORESTOSPAGAR, "
                           "COALESCE(TU.CODTCE, TU.ORGAO || '0' || TU.UNIDADE) AS CODUNIDADE, DD.RPROC AS TIPOPROC");
        const QString origem = QStringLiteral(
            " FROM DESPES D JOIN DESDIS DD ON DD.PK_DESDIS = D.FK_DESDIS AND DD.DB = D.DB "
            "LEFT JOIN TABEMPRESA TE ON TE.EMPRESA = DD.EMPRESA AND TE.DB = DD.DB "
            "LEFT JOIN DESFOR DF ON DF.CODIF = D.CODIF AND DF.DB = D.DB "
            "LEFT JOIN TABUNIDADE TU ON TU.CODLO = D.CODLO_ANT AND TU.DB = D.DB "
            "WHERE DD.BALCO LIKE '3211%' AND DD.EMPRESA = :EMPRESA AND D.VADEM > 0 ")
            + SQL_Da_Base(QStringLiteral("D"));
        const QString grupos = QStringLiteral(" GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14");
        Abrir_Consulta(colunas + QStringLiteral(", SUM(D.VADEM) AS VLMOVIMENTACAO") + origem + grupos
                           + QStringLiteral(" ORDER BY 5, 7, 8, 14"),
                       CdsAux3, entidade);
        Abrir_Consulta(colunas + QStringLiteral(", ") + anterior
                           + QStringLiteral(" AS CODFONTERECURSOS_ANT, D.FRI || D.FRG || D.FRC AS CODFONTERECURSOS, ")
                           + co + QStringLiteral(" AS CODCO, SUM(D.VADEM) AS VLMOVIMENTACAO") + origem + grupos
                           + QStringLiteral(", 15, 16, 17 ORDER BY 5, 7, 15, 16"),
                       CdsAux4, entidade);
    }

    const auto fechar = [this] {
        CdsAux.Close();
        CdsAux1.Close();
        CdsAux2.Close();
        CdsAux3.Close();
        CdsAux4.Close();
    };
    if ((!janeiro && CdsAux2.IsEmpty()) || (janeiro && CdsAux.IsEmpty())) {
        fechar();
        Gravar_Arquivo_Vazio();
        Fechar_Arquivo();
        return;
    }

    Atualizar_Progresso(tela.progParcial, -99, CdsAux.RecordCount(), false);
    int movimento = 0;
    int linhas = 0;
    while (!CdsAux.Eof()) {
        const QString exercicio = campo(CdsAux, "EXERCICIO_EMP");
        const QString chave = exercicio + Completa_Zeros(campo(CdsAux, "NRO_EMP_KWIM"), 6);
        if (janeiro) {
            RSP_2023_::registro10(*this, chave);
            ++linhas;
        }
        if (janeiro) {
            for (CdsAux1.First(); !CdsAux1.Eof(); CdsAux1.Next()) {
                if (!RSP_2023_::doEmpenho(CdsAux1, "NROEMPENHO", "EXERCICIOEMPENHO", CdsAux))
                    continue;
                RSP_2023_::registro11(*this, chave);
                ++linhas;
            }
            linhas += RSP_2023_::reclassificar(*this, movimento);
            if (exercicio < QLatin1String("2013")) {
                RSP_2023_::registro12(*this, chave);
                ++linhas;
            }
        }
        for (CdsAux2.First(); !CdsAux2.Eof(); CdsAux2.Next()) {
            if (!RSP_2023_::doEmpenho(CdsAux2, "NROEMPENHO2", "EXERCICIOEMPENHO2", CdsAux))
                continue;
            Adicionar_Fornecedor_Remessa(campo(CdsAux2, "CODIF"));
            RSP_2023_::cancelamento(*this, QString::number(++movimento));
            linhas += 2;
        }
        Proximo_Registro();
    }
    fechar();
    // Cancellations of commitments the table lacks only: the court still
    // wants the empty-file record; a file of no line is no answer, as in
    // every year's walk.
    if (linhas == 0)
        Gravar_Arquivo_Vazio();
    Fechar_Arquivo();
}
