// 4.08 PREFUNDEF: the receipt and use of the FUNDEF court-order money
// (funding group 007) in the consolidated statements: one record 10 per
// bank account that received it, then the year's receipts (record 11) and,
// when the year committed group-007 money, its commitments (record 12).
// Unlike 2020, which offers the item without a writer: 2019 writes it; the
// isolated statements hold the empty-file record.
#include "generators/2019/TdmGera2019.h"

#include "core/Funcoes.h"
#include "generators/common/modulo/CamposCds.h"

#include <QDate>
#include <cmath>

namespace PREFUNDEF_2019_ {

using CamposCds::campo;

// The money of the account's row: the court-order receipts, the investment
// income of the application accounts and the commitments of the group, the
// year's from 2 January (the receipts) or 1 January (the commitments).
const char* const kContas =
    "SELECT '10' AS TIPO_REGISTRO, DD.CONTA, DD.CONTAD, DC.BANCO, DC.AGENCIA_XML AS AGENCIA, "
    "DC.DVAGENCIA_XML AS AGENCIADV, DC.CONTA_XML AS CONTABANCARIA, DC.DV_CONTA_XML AS CONTABANCARIADV, "
    "DC.CONTAC AS CONTACOMDIGITO, DC.AGENCIA AS AGENCIACOMDIGITO, AG.DVAGENCIA AS DIGITOAGENCIA, "
    "(SELECT FIRST 1 CL.CONTATCE FROM CADCLI CL) AS CONTATCE, "
    "COALESCE((SELECT SUM(O.CREDI) FROM ORDCAI O "
    "JOIN DESCON C ON C.CONTA = O.CONTA "
    "JOIN DESCON_DETALHE D ON D.CONTA = O.CONTA AND D.CONTAD = O.CONTAD "
    "JOIN RECEIT RR ON RR.ORDCRE = O.ORDCRE "
    "JOIN RECDIS RDD ON RDD.FICHA = RR.FICHA "
    "WHERE C.TIPOCONTABANCARIA_MA = 2 AND LPAD(D.VINGRUPO, 3, '0') = '007' AND O.NTRANSF IS NULL "
    "AND RDD.EXTRA = 'N' AND CAST(O.DTLAN AS DATE) BETWEEN :INICIO AND :FIM), 0) AS VL_REND_APLICACAO, "
    "COALESCE((SELECT SUM(E.VADEM) FROM DESPES E JOIN DESDIS F ON F.FICHA = E.FICHA "
    "WHERE LPAD(F.VINGRUPO, 3, '0') = '007' AND F.EXTRA = 'N' AND E.REFORCO <> 'S' "
    "AND CAST(E.DATAE AS DATE) BETWEEN :PRIMEIRO AND :FIM), 0) AS VL_EMP_PRECATORIO, "
    "SUM(A.CREDI) AS VL_REC_PRECATORIO "
    "FROM ORDCAI A "
    "LEFT JOIN DESCON_DETALHE DD ON DD.CONTA = A.CONTA AND DD.CONTAD = A.CONTAD "
    "LEFT JOIN DESCON DC ON DC.CONTA = A.CONTA "
    "LEFT JOIN AGENCIA AG ON AG.AGENCIA = DC.AGENCIA "
    "LEFT JOIN RECEIT R ON R.ORDCRE = A.ORDCRE "
    "LEFT JOIN RECDIS RD ON RD.FICHA = R.FICHA "
    "WHERE LPAD(DD.VINGRUPO, 3, '0') = '007' AND COALESCE(DC.TIPOCONTABANCARIA_MA, 1) = 1 "
    "AND A.NTRANSF IS NULL AND RD.EXTRA = 'N' AND CAST(A.DTLAN AS DATE) BETWEEN :INICIO AND :FIM "
    "GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12 "
    "ORDER BY 2, 3";

const char* const kRecebimentos =
    "SELECT A.DTLAN AS DATA_RECEBIMENTO, "
    "SUBSTRING(REPLACE(COALESCE(DED.CODRE, B.CODRE), '.', '') FROM 1 FOR 8) AS NATUREZA_RECEITA, "
    "SUBSTRING(B.FONCODIGO FROM 2 FOR 1) || SUBSTRING(B.VINGRUPO FROM 2 FOR 2) AS FONTE_RECURSOS, "
    "SUM(A.VAREC) AS VALOR_RECEBIDO "
    "FROM RECEIT A "
    "LEFT JOIN RECDIS B ON B.FICHA = A.FICHA "
    "LEFT JOIN RECDIS DED ON DED.FICHA = A.FICHADEDUZ "
    "LEFT JOIN DESCON_DETALHE DD ON DD.CONTA = A.CONTA AND DD.CONTAD = A.CONTAD "
    "LEFT JOIN DESCON DC ON DC.CONTA = A.CONTA "
    "WHERE LPAD(B.VINGRUPO, 3, '0') = '007' AND A.DTLAN BETWEEN :PRIMEIRO AND :FIM AND B.EXTRA = 'N' "
    "AND DC.TIPOCONTABANCARIA_MA = 1 AND LPAD(DD.VINGRUPO, 3, '0') = '007' "
    "GROUP BY 1, 2, 3 HAVING SUM(A.VAREC) > 0 "
    "ORDER BY 2, 3";

const char* const kEmpenhos =
    // An empty unit court code is no code: the units' file registers that
    // unit under its body, "0" and unit, and so every file names it.
    "SELECT COALESCE(NULLIF(TRIM(C.CODTCE), ''), B.ORGAO || '0' || B.UNIDADE) AS CODUNIDADE, A.NEMPG AS NRO_EMPENHO, "
    "SUBSTRING(B.FONCODIGO FROM 2 FOR 1) || SUBSTRING(B.VINGRUPO FROM 2 FOR 2) AS FONTE_RECURSOS, "
    "SUM(A.VADEM) AS VLR_EMPENHADO "
    "FROM DESPES A "
    "JOIN DESDIS B ON B.FICHA = A.FICHA "
    "LEFT JOIN TABUNIDADE C ON C.CODLO = B.CODLO "
    "WHERE LPAD(B.VINGRUPO, 3, '0') = '007' AND B.EXTRA = 'N' AND A.REFORCO <> 'S' "
    "AND CAST(A.DATAE AS DATE) BETWEEN :PRIMEIRO AND :FIM "
    "GROUP BY 1, 2, 3 HAVING SUM(A.VADEM) > 0 "
    "ORDER BY 2, 3";

// An amount with two decimals, then as the court's field.
QString valor(double v)
{
    return Formata_Campo(QStringLiteral("VL"), 14, Formata_Valor(v, 2));
}

double numero(TClientDataSet& cds, const char* coluna)
{
    return cds.FieldByName(QLatin1StringView(coluna)).AsFloat();
}

bool positivo(double v) { return std::round(v * 100.0) > 0.0; }

// The part of `texto` before its first "-", the whole when it has none.
QString antesDoTraco(const QString& texto) { return texto.section(QLatin1Char('-'), 0, 0); }

struct TBanco {
    QString agencia, agenciaDV, conta, contaDV;
};

// The account's agency and number: the court's own fields when the client
// keeps them (CONTATCE "S"), else the suite's, with their check digits after
// a "-".
TBanco banco(TClientDataSet& cds)
{
    if (campo(cds, "CONTATCE").trimmed() == QLatin1String("S"))
        return {campo(cds, "AGENCIA"), campo(cds, "AGENCIADV"), campo(cds, "CONTABANCARIA"),
                campo(cds, "CONTABANCARIADV")};
    const QString agencia = campo(cds, "AGENCIACOMDIGITO");
    const QString conta = campo(cds, "CONTACOMDIGITO");
    TBanco b;
    b.agencia = agencia.trimmed().isEmpty() ? agencia : antesDoTraco(agencia);
    b.agenciaDV = campo(cds, "DIGITOAGENCIA");
    if (b.agenciaDV.isEmpty() && agencia.contains(QLatin1Char('-')))
        b.agenciaDV = agencia.section(QLatin1Char('-'), 1);
    b.conta = conta.trimmed().isEmpty() ? conta : antesDoTraco(conta);
    b.contaDV = conta.contains(QLatin1Char('-')) ? conta.section(QLatin1Char('-'), 1) : QString();
    return b;
}

} // namespace PREFUNDEF_2019_

void TdmGera2019::GeraDCASP_PREFUNDEF()
{
    using namespace PREFUNDEF_2019_;
    if (!Abrir_Arquivo())
        return;
    Contador = 0;
    if (tipoDCASP == QLatin1String("CONSOLIDADO")) {
        const int ano = AnoAtu.toInt();
        const TValores periodo = {{QStringLiteral("INICIO"), Variant(QDate(ano, 1, 2))},
                                  {QStringLiteral("PRIMEIRO"), Variant(QDate(ano, 1, 1))},
                                  {QStringLiteral("FIM"), Variant(QDate(ano, 12, 31))}};
        Abrir_Consulta(QString::fromLatin1(kContas), CdsAux, periodo);
        Atualizar_Progresso(tela.progParcial, -99, CdsAux.RecordCount(), false);
        bool recebeu = false, empenhou = false;
        while (!CdsAux.Eof()) {
            const double recebido = numero(CdsAux, "VL_REC_PRECATORIO");
            QString linha = Formata_Campo(QStringLiteral("IN"), 2, QStringLiteral("10"));
            if (!positivo(recebido)) {
                linha += Formata_Campo(QStringLiteral("ST"), 1, QStringLiteral("2")) + valor(0);
                for (const int tamanho : {3, 6, 2, 12, 2, 1})
                    linha += Formata_Campo(QStringLiteral("ST"), tamanho, QString());
                linha += valor(0) + Formata_Campo(QStringLiteral("ST"), 1, QString());
            } else {
                recebeu = true;
                const TBanco b = banco(CdsAux);
                const double rendimento = numero(CdsAux, "VL_REND_APLICACAO");
                const bool rendeu = positivo(rendimento);
                const bool comEmpenhos = positivo(numero(CdsAux, "VL_EMP_PRECATORIO"));
                empenhou = empenhou || comEmpenhos;
                linha += Formata_Campo(QStringLiteral("ST"), 1, QStringLiteral("1")) + valor(recebido)
                         + Formata_Campo(QStringLiteral("ST"), 3, campo(CdsAux, "BANCO"))
                         + Formata_Campo(QStringLiteral("ST"), 6, b.agencia)
                         + Formata_Campo(QStringLiteral("ST"), 2, b.agenciaDV)
                         + Formata_Campo(QStringLiteral("ST"), 12, b.conta)
                         + Formata_Campo(QStringLiteral("ST"), 2, b.contaDV)
                         + Formata_Campo(QStringLiteral("ST"), 1, rendeu ? QStringLiteral("1") : QStringLiteral("2"))
                         + valor(rendeu ? rendimento : 0)
                         + Formata_Campo(QStringLiteral("ST"), 1, comEmpenhos ? QStringLiteral("1") : QStringLiteral("2"));
            }
            Gravar_Linha(linha, true);
            ++Contador;
            Proximo_Registro();
        }
        const TValores ano_ = {{QStringLiteral("PRIMEIRO"), Variant(QDate(ano, 1, 1))},
                               {QStringLiteral("FIM"), Variant(QDate(ano, 12, 31))}};
        if (recebeu) {
            Abrir_Consulta(QString::fromLatin1(kRecebimentos), CdsAux1, ano_);
            for (; !CdsAux1.Eof(); CdsAux1.Next()) {
                Gravar_Linha(Formata_Campo(QStringLiteral("IN"), 2, QStringLiteral("11"))
                                 + Formata_Campo(QStringLiteral("ST"), 8,
                                                 CdsAux1.FieldByName(QStringLiteral("DATA_RECEBIMENTO"))
                                                     .AsDate()
                                                     .toString(QStringLiteral("ddMMyyyy")))
                                 + Formata_Campo(QStringLiteral("ST"), 8, campo(CdsAux1, "NATUREZA_RECEITA"))
                                 + Formata_Campo(QStringLiteral("ST"), 3, campo(CdsAux1, "FONTE_RECURSOS"))
                                 + valor(numero(CdsAux1, "VALOR_RECEBIDO")),
                             true);
                ++Contador;
            }
            CdsAux1.Close();
        }
        if (empenhou) {
            Abrir_Consulta(QString::fromLatin1(kEmpenhos), CdsAux2, ano_);
            for (; !CdsAux2.Eof(); CdsAux2.Next()) {
                Gravar_Linha(Formata_Campo(QStringLiteral("IN"), 2, QStringLiteral("12"))
                                 + Formata_Campo(QStringLiteral("ST"), 8, campo(CdsAux2, "CODUNIDADE"))
                                 + Formata_Campo(QStringLiteral("ST"), 22, campo(CdsAux2, "NRO_EMPENHO"))
                                 + Formata_Campo(QStringLiteral("ST"), 3, campo(CdsAux2, "FONTE_RECURSOS"))
                                 + valor(numero(CdsAux2, "VLR_EMPENHADO")),
                             true);
                ++Contador;
            }
            CdsAux2.Close();
        }
    }
    Limpar_Filtros();
    if (Contador < 1)
        Gravar_Arquivo_Vazio();
    Fechar_Arquivo();
}
