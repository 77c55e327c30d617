// 5.32 EXT: the court codes of the extra-budget classifications registered
// in the month (10), the month's balance of each code and funding source
// (20) and the payments of the month booked on them (30) with their payment
// documents (31).
// Unlike 2024: in January each balance leaves the old three-digit source
// (the item's FONTE_TCE_ANT) and enters the current one, the payments of
// earlier exercises' commitments going under the old source (written as
// 1869000), after the items' sources passed to 1869000
// (Preparar_EXT_Fontes_Janeiro); the transfers' natures follow the body
// type, not the sign; no duodécimo check nor returns among the payments;
// one warning for the items without classification; the order's number
// (not its sequence) in the payment's records and messages; no check of the
// documents' sources; a classification's or a unit's court code is taken
// unless null (2024: unless empty).
// Records: registro10 (a court code registered in the month), registro20 (a balance per code and
// source), registro30 (a payment), registro31 (its document).
#include "generators/2023/TdmGera2023.h"
#include "generators/common/modulo/CamposCds.h"

#include "core/Funcoes.h"
#include "core/FuncoesMensagens.h"
#include "core/FuncoesTexto.h"
#include "core/TDM.h"
#include "platform/db/TFDQuery.h"

#include <QHash>
#include <QSet>
#include <QVector>
#include <QDate>
#include <algorithm>
#include <cmath>
#include <map>
#include <utility>
#include <vector>

namespace EXT_2023_ {

using CamposCds::campo;
using CamposCds::digitosData;

double arredondado(double v)
{
    return Arredonda(v, 2);
}

QString valor(double v)
{
    return Formata_Valor(arredondado(v), 2);
}

// The side a balance rests on. The transfers between the city hall and the
// chamber rest on the side the body type gives (another body: by the sign,
// as any other item); a type 3 item without balance is a debit.
QString natureza(const QString& tipo, const QString& subtipo, const QString& tipoOrgao, double saldo)
{
    if (tipo == QLatin1String("4") && (subtipo == QLatin1String("1") || subtipo == QLatin1String("2"))) {
        const bool prefeitura = tipoOrgao == QLatin1String("02");
        if (prefeitura || tipoOrgao == QLatin1String("01"))
            return (prefeitura == (subtipo == QLatin1String("1"))) ? QStringLiteral("D") : QStringLiteral("C");
    }
    const double s = arredondado(saldo);
    if (tipo == QLatin1String("3") && s == 0)
        return QStringLiteral("D");
    return s >= 0 ? QStringLiteral("C") : QStringLiteral("D");
}

// The code the court knows a classification by: its court code, else (a
// null one) its number; the unit's court code likewise. A blank court code
// stays blank: the balance row is logged and its payments are not sent.
const char* const kCodExt = "COALESCE(TE.CODIGO_TCE, CAST(TE.CODIGO AS VARCHAR(15)))";
// An empty unit court code is no code: the units' file registers that
// unit under its body, "0" and unit, and so every file names it.
const char* const kUnidade = "COALESCE(NULLIF(TRIM(TU.CODTCE), ''), C.ORGAO_EX || '0' || C.UNIDADE_EX)";

// The subtypes whose breakdown the court asks for.
bool temDesdobramento(const QString& tipo, const QString& subtipo)
{
    return (tipo == QLatin1String("1")
            && (subtipo == QLatin1String("1") || subtipo == QLatin1String("2") || subtipo == QLatin1String("3")
                || subtipo == QLatin1String("4")))
           || (tipo == QLatin1String("4") && (subtipo == QLatin1String("1") || subtipo == QLatin1String("2")));
}

// The court code of CdsAux1's classification.
void registro10(TdmGera2023& dm)
{
    TClientDataSet& cds = dm.CdsAux1;
    const QString tipo = campo(cds, "TIPOLANCAMENTO").trimmed();
    const QString subtipo = campo(cds, "SUBTIPO").trimmed();
    const QString desdobra =
        temDesdobramento(tipo, subtipo) ? Completa_Zeros(campo(cds, "DESDOBRASUBTIPO"), 4) : QString();
    const QString descricao = Remove_Quebra_Linha(desdobra.trimmed().isEmpty() ? campo(cds, "DESCSUBTIPO")
                                                                               : campo(cds, "DESCDESDOBRAMENTO"));
    dm.Gravar_Linha(Formata_Campo(QStringLiteral("TF"), 2, QStringLiteral("10"))
                        + Formata_Campo(QStringLiteral("ST"), 15, campo(cds, "CODEXT"))
                        + Formata_Campo(QStringLiteral("TF"), 2, dm.CodigoSicom)
                        + Formata_Campo(QStringLiteral("TF"), 2, tipo)
                        + Formata_Campo(QStringLiteral("TF"), 4, subtipo)
                        + Formata_Campo(QStringLiteral("ST"), 4, desdobra)
                        + Formata_Campo(QStringLiteral("ST"), 50, descricao),
                    true);
}

// An error for each court code that classifications linked from any
// entity's items share with one of another type, subtype or breakdown,
// linked or not.
void conferirDuplicados(TdmGera2023& dm)
{
    dm.Abrir_Consulta(QStringLiteral("SELECT DISTINCT TE.CODIGO_TCE, TE.CODTIPO, TE.CODSUBTIPO, TE.CODDESDSUBTIPO "
                                     "FROM TIPO_EXTRA TE WHERE TE.CODIGO_TCE IS NOT NULL ")
                          + dm.SQL_Da_Base(QStringLiteral("TE"))
                          + QStringLiteral("AND EXISTS (SELECT 1 FROM EXTRA E WHERE E.COD_TIPOEXTRA = TE.CODIGO "
                                           "AND E.DB = TE.DB) "
                                           "AND EXISTS (SELECT 1 FROM TIPO_EXTRA T2 WHERE T2.CODIGO_TCE = TE.CODIGO_TCE "
                                           "AND T2.DB = TE.DB AND (T2.CODTIPO IS DISTINCT FROM TE.CODTIPO "
                                           "OR T2.CODSUBTIPO IS DISTINCT FROM TE.CODSUBTIPO "
                                           "OR COALESCE(CAST(T2.CODDESDSUBTIPO AS VARCHAR(10)), '') "
                                           "<> COALESCE(CAST(TE.CODDESDSUBTIPO AS VARCHAR(10)), '')))"),
                      dm.CdsAux8, {});
    std::vector<std::pair<QString, QString>> duplicados;
    for (; !dm.CdsAux8.Eof(); dm.CdsAux8.Next())
        duplicados.emplace_back(QStringLiteral("CÓDIGO_TCE: ") + campo(dm.CdsAux8, "CODIGO_TCE")
                                    + QStringLiteral(" - TIPO: ") + campo(dm.CdsAux8, "CODTIPO")
                                    + QStringLiteral(" - SUBTIPO: ") + campo(dm.CdsAux8, "CODSUBTIPO")
                                    + QStringLiteral(" - DESDOBRO: ") + campo(dm.CdsAux8, "CODDESDSUBTIPO"),
                                campo(dm.CdsAux8, "CODIGO_TCE"));
    dm.CdsAux8.Close();
    std::sort(duplicados.begin(), duplicados.end());
    for (const auto& [texto, codigo] : duplicados)
        dm.Gravar_Log({QStringLiteral("EXTRA TCE \"DUPLICADO\" : ") + codigo,
                       QStringLiteral("EXTRAS COM MESMO CÓDIGO TCE, MAS COM TIPO/SUBTIPO/DESDOBRO DISTINTOS ") + texto,
                       QStringLiteral("ACERTAR EM: MÓDULO GERADOR > CONTAS > EXTRA-ORÇAMENTÁRIAS "), false});
}

struct Escritor {
    TdmGera2023& dm;
    bool janeiro = false;
    int linhas = 0;
    int pagamento = 0;
    // The payer depends on the day only.
    std::map<QDate, QString> pagadorDoDia;

    QString pagador(const QDate& data);
    void registro20();
    void registro30(const QString& codigo);
    void registro31(const QString& codigo);
};

QString Escritor::pagador(const QDate& data)
{
    auto p = pagadorDoDia.find(data);
    if (p == pagadorDoDia.end()) {
        dm.Abrir_Consulta(QStringLiteral("SELECT FIRST 1 O.CPF FROM ORDENPER O WHERE O.EMPRESA = :EMPRESA ")
                              + dm.SQL_Da_Base(QStringLiteral("O"))
                              + QStringLiteral("AND O.PERINICI <= :DATA AND O.PERFINAL >= :DATA "
                                               "AND O.TIPO_OPERACAO = '3' ORDER BY O.PK_ORDENPER"),
                          dm.CdsAux6,
                          {{QStringLiteral("EMPRESA"), Variant(qint64(dm.CodEntidade))},
                           {QStringLiteral("DATA"), Variant(data)}});
        p = pagadorDoDia.emplace(data, dm.CdsAux6.Eof() ? QString() : Somente_Numeros(campo(dm.CdsAux6, "CPF")))
                .first;
        dm.CdsAux6.Close();
    }
    return p->second;
}

// The balance of CdsAux's code and source; in January an 'ANT' row takes
// the opening balance out of the old source and a 'NOVA' row into the new
// one. Nothing for a row without balance nor movement.
void Escritor::registro20()
{
    TClientDataSet& cds = dm.CdsAux;
    const QString tipo = campo(cds, "TIPO").trimmed();
    const QString subtipo = campo(cds, "SUBTIPO").trimmed();
    // A negative movement belongs on the other side.
    double d = 0;
    double c = 0;
    const double debito = cds.FieldByName(QStringLiteral("VLDEBITOFONTE")).AsFloat();
    const double credito = cds.FieldByName(QStringLiteral("VLCREDITOFONTE")).AsFloat();
    (debito >= 0 ? d : c) += std::fabs(debito);
    (credito >= 0 ? c : d) += std::fabs(credito);
    const double inicial = cds.FieldByName(QStringLiteral("VLSALDOANTERIORFONTE")).AsFloat();
    const double final_ = inicial - d + c;
    if (arredondado(inicial) == 0 && arredondado(d) == 0 && arredondado(c) == 0)
        return;
    const QString n = natureza(tipo, subtipo, dm.tipoOrgao, inicial);
    const QString abertura = valor(std::fabs(inicial));
    QString campos[] = {abertura, n, valor(d), valor(c), valor(std::fabs(final_)),
                        natureza(tipo, subtipo, dm.tipoOrgao, final_)};
    if (janeiro) {
        const bool anterior = campo(cds, "FONTE") == QLatin1String("ANT");
        const bool comAbertura = arredondado(inicial) != 0;
        if (anterior && !comAbertura)
            return;
        const QString zero = valor(0);
        if (anterior) {
            if (n == QLatin1String("C"))
                campos[2] = abertura;
            else
                campos[3] = abertura;
            campos[n == QLatin1String("C") ? 3 : 2] = zero;
            campos[4] = zero;
            campos[5] = n == QLatin1String("C") ? QStringLiteral("D") : QStringLiteral("C");
        } else if (comAbertura) {
            campos[0] = zero;
            if (n == QLatin1String("C"))
                campos[3] = valor(c + std::fabs(inicial));
            else
                campos[2] = valor(d + std::fabs(inicial));
        }
    }
    const bool transferencia = tipo == QLatin1String("4") && subtipo == QLatin1String("2")
                               && (dm.tipoOrgao == QLatin1String("01") || dm.tipoOrgao == QLatin1String("02"));
    dm.Gravar_Linha(Formata_Campo(QStringLiteral("TF"), 2, QStringLiteral("20"))
                        + Formata_Campo(QStringLiteral("TF"), 2, dm.CodigoSicom)
                        + Formata_Campo(QStringLiteral("ST"), 15, campo(cds, "CODEXT"))
                        + Formata_Campo(QStringLiteral("ST"), 7, campo(cds, "CODFONTERECURSO"))
                        + Formata_Campo(QStringLiteral("ST"), 4, transferencia ? dm.AnoAtu : QString())
                        + Formata_Campo(QStringLiteral("VL"), 14, campos[0])
                        + Formata_Campo(QStringLiteral("ST"), 1, campos[1])
                        + Formata_Campo(QStringLiteral("VL"), 14, campos[2])
                        + Formata_Campo(QStringLiteral("VL"), 14, campos[3])
                        + Formata_Campo(QStringLiteral("VL"), 14, campos[4])
                        + Formata_Campo(QStringLiteral("ST"), 1, campos[5]),
                    true);
    ++linhas;
}

// The payment of CdsAux3's current row, numbered `codigo`.
void Escritor::registro30(const QString& codigo)
{
    TClientDataSet& cds = dm.CdsAux3;
    const QString extra = campo(cds, "CODEXT");
    const QString unidade = campo(cds, "CODUNIDADE");
    const QString credor = Somente_Numeros(campo(cds, "NRODOCUMENTOCREDOR"));
    const QString cpf = pagador(cds.FieldByName(QStringLiteral("DTPAGAMENTO")).AsDate());
    if (cpf.isEmpty())
        dm.Gravar_Log({QStringLiteral("CPF do Pagador da Despesa"), QStringLiteral("Não informado para o extra: ") + extra,
                       QStringLiteral("Informar em: Contas > Cadastros Auxiliares > Autorizador da Despesa > Por "
                                      "Período ( Resp.Pagamento ) "),
                       false});
    if (unidade.trimmed().isEmpty())
        dm.Gravar_Log({QStringLiteral("(30) CÓDIGO DA UNIDADE/SUBUNIDADE ORÇAMENTÁRIA"), QStringLiteral("NÃO INFORMADO."),
                       QStringLiteral("INFORMAR EM CONTAS >> DESPESA >> FICHAS DA DESPESA >> FICHA EXTRA - MANUTENÇÃO"),
                       false});
    if (credor.isEmpty())
        dm.Gravar_Log({QStringLiteral("(30) NÚMERO DO DOCUMENTO DO CREDOR"),
                       QStringLiteral("NÃO INFORMADO. ORDEM DE PAGAMENTO: ") + campo(cds, "NROOP"),
                       QStringLiteral("INFORMAR EM CONTAS >> CADASTROS AUXILIARES >> FORNECEDORES >> FORNECEDORES"),
                       false});
    const QString fonte = campo(cds, "CODFONTERECURSO").trimmed();
    dm.Gravar_Linha(Formata_Campo(QStringLiteral("TF"), 2, QStringLiteral("30"))
                        + Formata_Campo(QStringLiteral("ST"), 15, extra)
                        + Formata_Campo(QStringLiteral("ST"), 7, fonte.size() < 7 ? QStringLiteral("1869000") : fonte)
                        + Formata_Campo(QStringLiteral("ST"), 15, codigo)
                        + Formata_Campo(QStringLiteral("ST"), 22, campo(cds, "NROOP"))
                        + Formata_Campo(QStringLiteral("ST"), 8, unidade)
                        + Formata_Campo(QStringLiteral("ST"), 8, digitosData(cds, "DTPAGAMENTO"))
                        + Formata_Campo(QStringLiteral("ST"), 1, campo(cds, "TIPODOCUMENTOCREDOR"))
                        + Formata_Campo(QStringLiteral("ST"), 14, credor)
                        + Formata_Campo(QStringLiteral("VL"), 14, valor(cds.FieldByName(QStringLiteral("VLOP")).AsFloat()))
                        + Formata_Campo(QStringLiteral("ST"), 200, Remove_Quebra_Linha(campo(cds, "ESPECIFICACAOOP")))
                        + Formata_Campo(QStringLiteral("ST"), 11, cpf),
                    true);
    ++linhas;
}

// A document of the payment `codigo` (CdsAux3): CdsAux4's current row.
void Escritor::registro31(const QString& codigo)
{
    TClientDataSet& cds = dm.CdsAux4;
    const QString tipo = campo(cds, "TIPODOCUMENTOOP");
    const QString descricao = campo(cds, "DESCTIPODOCUMENTOOP");
    if (tipo == QLatin1String("99") && descricao.trimmed().isEmpty())
        dm.Gravar_Log({QStringLiteral("(31) DESCRIÇÃO DO TIPO DE DOCUMENTO"),
                       QStringLiteral("NÃO INFORMADO. ORDEM DE PAGAMENTO: ") + campo(dm.CdsAux3, "NROOP"),
                       QStringLiteral("OBRIGATÓRIO QUANDO TIPO DE DOCUMENTO FOR \"99 - OUTROS\". INFORMAR EM: "
                                      "CONTAS > CONTA CORRENTE > ORDEM DE PAGAMENTO > MANUTENÇÃO"),
                       false});
    dm.Gravar_Linha(Formata_Campo(QStringLiteral("TF"), 2, QStringLiteral("31"))
                        + Formata_Campo(QStringLiteral("ST"), 15, codigo)
                        + Formata_Campo(QStringLiteral("TF"), 2, tipo)
                        + Formata_Campo(QStringLiteral("ST"), 15, campo(cds, "NRODOCUMENTO"))
                        + Formata_Campo(QStringLiteral("ST"), 20, campo(cds, "CONTA"))
                        + Formata_Campo(QStringLiteral("ST"), 7, campo(cds, "CODFONTECTB"))
                        + Formata_Campo(QStringLiteral("ST"), 50, descricao)
                        + Formata_Campo(QStringLiteral("ST"), 8, digitosData(cds, "DTPAGAMENTO"))
                        + Formata_Campo(QStringLiteral("VL"), 14,
                                        valor(cds.FieldByName(QStringLiteral("VLDOCUMENTO")).AsFloat())),
                    true);
    ++linhas;
}

// Whether CdsAux3's payment is of the balance row's code and source, or of
// its code alone (`soCodigo`).
bool doSaldo(TClientDataSet& pagamento, const QString& extra, const QString& fonte, bool soCodigo)
{
    return campo(pagamento, "CODEXT") == extra && (soCodigo || campo(pagamento, "CODFONTERECURSO") == fonte);
}

// Whether CdsAux4's document is of CdsAux3's payment, with or without its source.
bool doPagamento(TClientDataSet& documento, TClientDataSet& pagamento, bool comFonte)
{
    for (const char* c : {"CODEXT", "DTPAGAMENTO", "NROOP", "CODUNIDADE"})
        if (campo(documento, c) != campo(pagamento, c))
            return false;
    return !comFonte || campo(documento, "CODFONTERECURSO") == campo(pagamento, "CODFONTERECURSO");
}

} // namespace EXT_2023_

void TdmGera2023::Preparar_EXT_Fontes_Janeiro()
{
    // As the file's own step: only when it is written, also for the log alone.
    if (mesAtu != QLatin1String("01") || !DM
        || !Arquivo_Selecionado(perfil().Titulo_Escritor(tAM, QStringLiteral("EXT"))))
        return;
    const TValores entidade{{QStringLiteral("EMPRESA"), Variant(qint64(CodEntidade))}};
    Abrir_Consulta(QStringLiteral("SELECT FIRST 1 E.EXTRA FROM EXTRA E WHERE E.FONTE_TCE_ANT IS NULL "
                                  "AND E.EMPRESA = :EMPRESA ")
                       + SQL_Da_Base(QStringLiteral("E")),
                   CdsAux8, entidade);
    const bool converter = !CdsAux8.IsEmpty();
    CdsAux8.Close();
    if (!converter)
        return;
    const QString fonte = QStringLiteral(" SET FONINDUSO = '1', FONGRUPO = '869', FONCODIGO = '000', "
                                         "FONTE_STN = '1.869', VINGRUPO = '000', VINCODIGO = '000' ");
    const QString instrucoes[] = {
        QStringLiteral("UPDATE EXTRA") + fonte + QStringLiteral("WHERE EMPRESA = :EMPRESA")
            + SQL_Da_Base(QStringLiteral("EXTRA")),
        QStringLiteral("UPDATE EXTRA SET FONTE_TCE_ANT = '01;000' WHERE EMPRESA = :EMPRESA AND FONTE_TCE_ANT IS NULL")
            + SQL_Da_Base(QStringLiteral("EXTRA")),
        QStringLiteral("UPDATE RECDIS") + fonte + QStringLiteral("WHERE EMPRESA = :EMPRESA AND FICHA_EXTRA > 0")
            + SQL_Da_Base(QStringLiteral("RECDIS")),
        QStringLiteral("UPDATE DESDIS") + fonte + QStringLiteral("WHERE EMPRESA = :EMPRESA AND FICHA_EXTRA > 0")
            + SQL_Da_Base(QStringLiteral("DESDIS")),
    };
    // All four or none: a half conversion would leave the items' balances
    // and their accounts under different sources.
    TFDConnection& c = DM->Conexao;
    try {
        if (!c.Connected())
            c.Open();
        c.StartTransaction();
        for (const QString& sql : instrucoes) {
            TFDQuery q;
            q.setConnection(&c);
            q.setSQL(sql);
            q.ParamByName(QStringLiteral("EMPRESA")).setValue(Variant(qint64(CodEntidade)));
            Vincular_Base(q);
            q.ExecSQL();
        }
        c.Commit();
    } catch (const std::exception&) {
        try {
            c.Rollback();
        } catch (...) {
        }
        Mostra_Mensagem(QStringLiteral("Fonte de Recurso da Extra não informada ou errada! Atualizar o saldo das "
                                       "Extras na Reimplantação do Orçamento!"),
                        mtInformation, {mbOK});
    }
}

void TdmGera2023::GeraAM_EXT()
{
    using EXT_2023_::campo;
    if (!Abrir_Arquivo())
        return;
    Verificar_Rateio_Pagamento();
    EXT_2023_::Escritor e{*this, mesAtu == QLatin1String("01"), 0, 0, {}};
    const TValores entidade{{QStringLiteral("EMPRESA"), Variant(qint64(CodEntidade))}};
    const TValores periodo{{QStringLiteral("EMPRESA"), Variant(qint64(CodEntidade))},
                           {QStringLiteral("MES"), Variant(qint64(mesAtu.toInt()))},
                           {QStringLiteral("ANO"), Variant(qint64(AnoAtu.toInt()))}};

    // The court codes registered in the month.
    Abrir_Consulta(QStringLiteral("SELECT DISTINCT ") + QString::fromLatin1(EXT_2023_::kCodExt)
                       + QStringLiteral(" AS CODEXT, TE.CODTIPO AS TIPOLANCAMENTO, TE.CODSUBTIPO AS SUBTIPO, "
                                        "TE.CODDESDSUBTIPO AS DESDOBRASUBTIPO, TE.DESCR_SUBTIPO AS DESCSUBTIPO, "
                                        "TE.DESCR_DESDOBRA AS DESCDESDOBRAMENTO "
                                        "FROM TIPO_EXTRA TE "
                                        "JOIN EXTRA E ON E.COD_TIPOEXTRA = TE.CODIGO AND E.DB = TE.DB "
                                        "WHERE E.EMPRESA = :EMPRESA "
                                        "AND EXTRACT(MONTH FROM TE.DT_INSERIR) = :MES "
                                        "AND EXTRACT(YEAR FROM TE.DT_INSERIR) = :ANO ")
                       + SQL_Da_Base(QStringLiteral("E")) + QStringLiteral(" ORDER BY 2, 3, 4, 1"),
                   CdsAux1, periodo);

    // Items without classification: one warning. An item without a balance
    // account is none of the unpaid commitments.
    Abrir_Consulta(QStringLiteral("SELECT FIRST 1 E.EXTRA FROM EXTRA E WHERE E.EMPRESA = :EMPRESA ")
                       + SQL_Da_Base(QStringLiteral("E"))
                       + QStringLiteral("AND COALESCE(E.BALCO, '') NOT LIKE '3211%' "
                                        "AND NOT EXISTS (SELECT 1 FROM TIPO_EXTRA T WHERE T.CODIGO = E.COD_TIPOEXTRA "
                                        "AND T.DB = E.DB)"),
                   CdsAux, entidade);
    if (!CdsAux.IsEmpty())
        Gravar_Log({QStringLiteral("TIPO DA EXTRA"), QStringLiteral("EXISTEM EXTRAS NÃO VINCULADAS AO TIPO DA EXTRA"),
                    QStringLiteral("INFORMAR EM: MÓDULO GERADOR > CONTAS > EXTRA-ORÇAMENTÁRIAS"), true});
    CdsAux.Close();

    EXT_2023_::conferirDuplicados(*this);

    for (; !CdsAux1.Eof(); CdsAux1.Next()) {
        EXT_2023_::registro10(*this);
        ++e.linhas;
    }
    CdsAux1.Close();

    // The balances of the month per code and source; in January under the
    // old source ('ANT') and the current one ('NOVA').
    const QDate inicio(AnoAtu.toInt(), mesAtu.toInt(), 1);
    const QDate fim(AnoAtu.toInt(), mesAtu.toInt(), Dias_Mes_Texto(mesAtu).toInt());
    const QString anterior = SQL_Fonte_Anterior(QStringLiteral("B"));
    const auto saldos = [&](const QString& fonte, const QString& marca) {
        return QStringLiteral("SELECT ") + marca
               + QStringLiteral("COALESCE(C.CODIGO_TCE, CAST(C.CODIGO AS VARCHAR(15))) AS CODEXT, "
                                "C.CODTIPO AS TIPO, C.CODSUBTIPO AS SUBTIPO, ")
               + fonte
               + QStringLiteral(" AS CODFONTERECURSO, "
                                "COALESCE(SUM(A.SALDO_INICIAL), 0) AS VLSALDOANTERIORFONTE, "
                                "COALESCE(SUM(COALESCE(A.DEBIT, 0) + COALESCE(A.DEBIT_INDEPENDENTE, 0)), 0) "
                                "AS VLDEBITOFONTE, "
                                "COALESCE(SUM(COALESCE(A.CREDI, 0) + COALESCE(A.CREDI_INDEPENDENTE, 0)), 0) "
                                "AS VLCREDITOFONTE "
                                "FROM SALDO_EXTRA_DATA(:INICIO, :FIM) A "
                                "LEFT JOIN EXTRA B ON B.EXTRA = A.EXTRA AND B.EMPRESA = A.EMPRESA AND B.DB = A.DB "
                                "LEFT JOIN TIPO_EXTRA C ON C.CODIGO = B.COD_TIPOEXTRA AND C.DB = B.DB "
                                "WHERE A.EMPRESA = :EMPRESA AND COALESCE(B.BALCO, '') NOT LIKE '3211%' ")
               + SQL_Da_Base(QStringLiteral("A"));
    };
    const QString atual = SQL_Fonte_Recurso(QStringLiteral("B"), false);
    const TValores datas{{QStringLiteral("EMPRESA"), Variant(qint64(CodEntidade))},
                         {QStringLiteral("INICIO"), Variant(inicio)},
                         {QStringLiteral("FIM"), Variant(fim)}};
    if (e.janeiro)
        Abrir_Consulta(saldos(anterior, QStringLiteral("CAST('ANT' AS VARCHAR(4)) AS FONTE, "))
                           + QStringLiteral("GROUP BY 1, 2, 3, 4, 5 UNION ALL ")
                           + saldos(atual, QStringLiteral("CAST('NOVA' AS VARCHAR(4)), "))
                           + QStringLiteral("GROUP BY 1, 2, 3, 4, 5 ORDER BY 2, 3, 1, 5"),
                       CdsAux, datas);
    else
        Abrir_Consulta(saldos(atual, QString()) + QStringLiteral("GROUP BY 1, 2, 3, 4 ORDER BY 1, 2, 4"), CdsAux, datas);

    // The payments and their documents: a commitment of an earlier exercise
    // paid in January under the item's old source. A commitment without its
    // supplier row still has its payment sent, the creditor logged missing.
    const QString fonteDD = SQL_Fonte_Recurso(QStringLiteral("DD"), false);
    const QString fontePagamento =
        e.janeiro ? QStringLiteral("CASE WHEN EXTRACT(YEAR FROM DP.DATAE) < EXTRACT(YEAR FROM RP.DTLAN) THEN ")
                        + SQL_Fonte_Anterior(QStringLiteral("C"))
                        + QStringLiteral(" ELSE ") + fonteDD + QStringLiteral(" END")
                  : fonteDD;
    const QString codExt = QString::fromLatin1(EXT_2023_::kCodExt);
    const QString unidade = QString::fromLatin1(EXT_2023_::kUnidade);
    const QString rateios =
        QStringLiteral("FROM RATEIO_PAGAMENTO RP "
                       "JOIN DESPES DP ON DP.PKEMP = RP.PKEMP AND DP.DB = RP.DB "
                       "JOIN ORDPAG OP ON OP.ORDPG = RP.ORDPG AND OP.DB = RP.DB "
                       "LEFT JOIN DESFOR DF ON DF.CODIF = DP.CODIF AND DF.DB = DP.DB "
                       "JOIN DESDIS DD ON DD.FICHA = DP.FICHA AND DD.DB = DP.DB "
                       "JOIN EXTRA C ON C.EXTRA = DD.FICHA_EXTRA AND C.EMPRESA = DD.EMPRESA AND C.DB = DD.DB "
                       "JOIN TIPO_EXTRA TE ON TE.CODIGO = C.COD_TIPOEXTRA AND TE.DB = C.DB "
                       "LEFT JOIN TABUNIDADE TU ON TU.CODLO = C.CODLO_EX AND TU.DB = C.DB ");
    // The month's days by their range, which the apportionment's day index serves.
    const TValores pagamentos = Valores_No_Mes(entidade);
    const QString doMes =
        QStringLiteral("WHERE DD.EXTRA = 'S' AND COALESCE(C.BALCO, '') NOT LIKE '3211%' AND DD.EMPRESA = :EMPRESA AND ")
        + SQL_No_Mes(QStringLiteral("RP.DTLAN"))
        + QStringLiteral(" AND (RP.CHEQN IS NULL OR RP.CHEQN <> 'DESCONTO') ")
        + SQL_Da_Base(QStringLiteral("DD"));
    Abrir_Consulta(QStringLiteral("SELECT ") + codExt + QStringLiteral(" AS CODEXT, ") + fontePagamento
                       + QStringLiteral(" AS CODFONTERECURSO, CAST(RP.DTLAN AS DATE) AS DTPAGAMENTO, OP.ORDPG AS NROOP, ")
                       + unidade
                       + QStringLiteral(" AS CODUNIDADE, DF.CODIF, "
                                        "CASE DF.CODTIP WHEN '01' THEN '2' WHEN '02' THEN '1' WHEN '03' THEN '3' END "
                                        "AS TIPODOCUMENTOCREDOR, "
                                        "CASE WHEN DF.CODTIP = '03' THEN DF.ESTRANGEIRO_DOC ELSE DF.INSMF END "
                                        "AS NRODOCUMENTOCREDOR, "
                                        "CAST(SUBSTRING(COALESCE(NULLIF(OP.PRODU, ''), DP.PRODU) FROM 1 FOR 200) "
                                        "AS VARCHAR(200)) AS ESPECIFICACAOOP, SUM(RP.VALOR) AS VLOP ")
                       + rateios + doMes
                       + QStringLiteral("AND RP.VALOR > 0 GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9 ORDER BY 3, 4, 1, 2"),
                   CdsAux3, pagamentos);
    Abrir_Consulta(
        QStringLiteral("SELECT ") + codExt + QStringLiteral(" AS CODEXT, ") + fontePagamento
            + QStringLiteral(" AS CODFONTERECURSO, CAST(RP.DTLAN AS DATE) AS DTPAGAMENTO, RP.ORDPG AS NROOP, ")
            + unidade
            + QStringLiteral(" AS CODUNIDADE, "
                             "CASE CQ.TIPODOCFINAN WHEN 2 THEN '01' WHEN 6 THEN '02' WHEN 5 THEN '03' ELSE '99' END "
                             "AS TIPODOCUMENTOOP, "
                             "CAST(CASE WHEN CQ.TIPODOCFINAN IN (2, 6, 5) THEN NULL "
                             "ELSE COALESCE(NULLIF(CQ.DESCR_TIPODOCFINAN, ''), DOC.DESCR) END AS VARCHAR(100)) "
                             "AS DESCTIPODOCUMENTOOP, CQ.CHEQN AS NRODOCUMENTO, "
                             "COALESCE(NULLIF(H.CODIGO_TCE, ''), CAST(H.CONTA AS VARCHAR(20))) AS CONTA, ")
            + SQL_Fonte_Recurso(QStringLiteral("DET"), false)
            + QStringLiteral(" AS CODFONTECTB, SUM(RP.VALOR) AS VLDOCUMENTO ") + rateios
            + QStringLiteral("JOIN DESCON_DETALHE DET ON DET.CONTA = RP.CONTA AND DET.CONTAD = RP.CONTAD "
                             "AND DET.DB = RP.DB "
                             "JOIN DESCON H ON H.CONTA = DET.CONTA AND H.DB = DET.DB "
                             "LEFT JOIN CHEQORD CQ ON CQ.CHEQORD = RP.CHEQORDR AND CQ.DB = RP.DB "
                             "LEFT JOIN TIPO_DOC_FINANCEIRO DOC ON DOC.CODIGO = CQ.TIPODOCFINAN AND DOC.DB = CQ.DB ")
            + doMes + QStringLiteral("GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10 ORDER BY 3, 4, 8, 9"),
        CdsAux4, pagamentos);

    const auto fechar = [this] {
        CdsAux.Close();
        CdsAux3.Close();
        CdsAux4.Close();
    };
    if (CdsAux.Eof()) {
        fechar();
        Gravar_Arquivo_Vazio();
        Fechar_Arquivo();
        return;
    }

    Atualizar_Progresso(tela.progParcial, -99, CdsAux.RecordCount(), false);
    while (!CdsAux.Eof()) {
        e.registro20();
        Proximo_Registro();
    }

    // The payments of each item and the documents of each payment, in their
    // order: each balance row and each payment reads only its own.
    const auto indice = [](TClientDataSet& cds, std::initializer_list<const char*> colunas) {
        QHash<QString, QVector<int>> r;
        for (cds.First(); !cds.Eof(); cds.Next()) {
            QString chave;
            for (const char* c : colunas)
                chave += campo(cds, c) + QChar(0x1f);
            r[chave].append(cds.RecNo());
        }
        return r;
    };
    const std::initializer_list<const char*> kChavePagamento = {"CODEXT", "DTPAGAMENTO", "NROOP", "CODUNIDADE"};
    const QHash<QString, QVector<int>> pagamentosDoItem = indice(CdsAux3, {"CODEXT"});
    const QHash<QString, QVector<int>> documentosDoPagamento = indice(CdsAux4, kChavePagamento);
    const auto chave = [](TClientDataSet& cds, std::initializer_list<const char*> colunas) {
        QString r;
        for (const char* c : colunas)
            r += campo(cds, c) + QChar(0x1f);
        return r;
    };
    // A payment goes once, under the first balance row that takes it: the
    // code's every old-source row takes it outside January, which would
    // send it once per row and its records 30 above the code's balance.
    QSet<int> pagos;
    for (CdsAux.First(); !CdsAux.Eof(); CdsAux.Next()) {
        const QString extra = campo(CdsAux, "CODEXT");
        if (extra.trimmed().isEmpty()) {
            Gravar_Log({QStringLiteral("TIPO DA EXTRA"), QStringLiteral("EXISTEM EXTRAS NÃO VINCULADAS AO TIPO DA EXTRA"),
                        QStringLiteral("INFORMAR EM: MÓDULO GERADOR > CONTAS > EXTRA-ORÇAMENTÁRIAS"), false});
            continue;
        }
        const QString fonte = campo(CdsAux, "CODFONTERECURSO");
        bool soCodigo = false;
        const QVector<int> pagamentos = pagamentosDoItem.value(extra + QChar(0x1f));
        if (!e.janeiro && fonte.size() == 3) {
            // An old three-digit source matches any payment of the code.
            soCodigo = true;
            for (const int n : pagamentos) {
                CdsAux3.setRecNo(n);
                if (EXT_2023_::doSaldo(CdsAux3, extra, fonte, false))
                    soCodigo = false;
            }
        }
        for (const int n : pagamentos) {
            CdsAux3.setRecNo(n);
            if (!EXT_2023_::doSaldo(CdsAux3, extra, fonte, soCodigo) || pagos.contains(n))
                continue;
            pagos.insert(n);
            Adicionar_Fornecedor_Remessa(campo(CdsAux3, "CODIF"));
            const QString codigo = QString::number(++e.pagamento);
            e.registro30(codigo);
            const QVector<int> documentos = documentosDoPagamento.value(chave(CdsAux3, kChavePagamento));
            bool comFonte = true;
            if (!e.janeiro && campo(CdsAux3, "CODFONTERECURSO").size() == 3) {
                comFonte = false;
                for (const int d : documentos) {
                    CdsAux4.setRecNo(d);
                    if (EXT_2023_::doPagamento(CdsAux4, CdsAux3, true))
                        comFonte = true;
                }
            }
            for (const int d : documentos) {
                CdsAux4.setRecNo(d);
                if (EXT_2023_::doPagamento(CdsAux4, CdsAux3, comFonte))
                    e.registro31(codigo);
            }
        }
    }
    fechar();
    // Balance rows without balance nor movement and no payment: the court
    // still wants the empty-file record.
    if (e.linhas == 0)
        Gravar_Arquivo_Vazio();
    Fechar_Arquivo();
}
