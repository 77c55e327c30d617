// AEX by the orders' sequence numbers: the month's annulments of
// extra-budget payments.
#include "generators/common/arquivos/AM/AEX/AEXPorSequencia.h"

#include "generators/common/modulo/CamposCds.h"
#include "generators/common/modulo/TModuloGerador.h"

#include "core/Funcoes.h"
#include "core/FuncoesTexto.h"

namespace AEXPorSequencia {

namespace AEXPorSequencia_ {

using CamposCds::campo;

QString data(TClientDataSet& cds, const char* nome)
{
    TField& f = cds.FieldByName(QString::fromLatin1(nome));
    return f.IsNull() || !f.AsDate().isValid() ? QString() : f.AsString();
}

void registro10(TModuloGerador& dm)
{
    TClientDataSet& cds = dm.CdsAux;
    dm.Gravar_Linha(Formata_Campo(QStringLiteral("TF"), 2, QStringLiteral("10"))
                        + Formata_Campo(QStringLiteral("ST"), 15, campo(cds, "CODEXT"))
                        + Formata_Campo(QStringLiteral("IN"), 3, campo(cds, "CODFONTERECURSO"))
                        + Formata_Campo(QStringLiteral("ST"), 22, campo(cds, "NROOP"))
                        + Formata_Campo(QStringLiteral("ST"), 8, campo(cds, "CODUNIDADE"))
                        + Formata_Campo(QStringLiteral("DS"), 8, data(cds, "DTPAGAMENTOOP"))
                        + Formata_Campo(QStringLiteral("ST"), 22, campo(cds, "NROANULAOP"))
                        + Formata_Campo(QStringLiteral("DS"), 8, data(cds, "DTANULAOP"))
                        + Formata_Campo(QStringLiteral("VL"), 14,
                                        Formata_Valor(Arredonda(cds.FieldByName(QStringLiteral("VLANULACAOOP")).AsFloat(), 2),
                                                      2)),
                    true);
}

} // namespace AEXPorSequencia_

void Gerar(TModuloGerador& dm)
{
    if (!dm.Abrir_Arquivo())
        return;
    // The annulled order's payment date is its own row's (the one its
    // annulment points to), not any order's of the same sequence number:
    // the sequences repeat from one entity to another. A missing discount
    // counts as none, or the annulment would be lost; an account without a
    // balance account is none of the unpaid commitments.
    dm.Abrir_Consulta(QStringLiteral("SELECT COALESCE(TE.CODIGO_TCE, CAST(TE.CODIGO AS VARCHAR(15))) AS CODEXT, ")
                          + dm.SQL_Fonte_Recurso(QStringLiteral("DD"), false)
                          + QStringLiteral(" AS CODFONTERECURSO, OPA.ORDPGSEQ AS NROOP, "
                                           // An empty unit court code is no code: the units' file registers that
                                           // unit under its body, "0" and unit, and so every file names it.
                                           "COALESCE(NULLIF(TRIM(TU.CODTCE), ''), C.ORGAO_EX || '0' || C.UNIDADE_EX) "
                                           "AS CODUNIDADE, "
                                           "OPA.DTPAG AS DTPAGAMENTOOP, OP.ORDPGSEQ AS NROANULAOP, OP.DATAE AS DTANULAOP, "
                                           "-SUM(RP.VALOR) AS VLANULACAOOP "
                                           "FROM RATEIO_PAGAMENTO RP "
                                           "JOIN ORDPAG OP ON OP.ORDPG = RP.ORDPG AND OP.DB = RP.DB "
                                           "JOIN ORDPAG OPA ON OPA.ORDPG = OP.ORDPG_ANULA AND OPA.DB = OP.DB "
                                           "JOIN DESPES DP ON DP.PKEMP = RP.PKEMP AND DP.DB = RP.DB "
                                           "JOIN DESDIS DD ON DD.FICHA = DP.FICHA AND DD.DB = DP.DB "
                                           "JOIN EXTRA C ON C.EXTRA = DD.FICHA_EXTRA AND C.EMPRESA = DD.EMPRESA "
                                           "AND C.DB = DD.DB "
                                           "JOIN TIPO_EXTRA TE ON TE.CODIGO = C.COD_TIPOEXTRA AND TE.DB = C.DB "
                                           "LEFT JOIN TABUNIDADE TU ON TU.CODLO = C.CODLO_EX AND TU.DB = C.DB "
                                           "WHERE DD.EXTRA = 'S' AND COALESCE(C.BALCO, '') NOT LIKE '3211%' "
                                           "AND DD.EMPRESA = :EMPRESA "
                                           "AND EXTRACT(MONTH FROM RP.DTLAN) = :MES "
                                           "AND EXTRACT(YEAR FROM RP.DTLAN) = :ANO "
                                           "AND (RP.CHEQN IS NULL OR RP.CHEQN <> 'DESCONTO') "
                                           "AND COALESCE(RP.VALOR, 0) + COALESCE(RP.DESCO, 0) < 0 ")
                          + dm.SQL_Da_Base(QStringLiteral("DD"))
                          + QStringLiteral(" GROUP BY 1, 2, 3, 4, 5, 6, 7 ORDER BY 7, 6, 3, 1, 2, 4"),
                   dm.CdsAux,
                   {{QStringLiteral("EMPRESA"), Variant(qint64(dm.CodEntidade))},
                    {QStringLiteral("MES"), Variant(qint64(dm.mesAtu.toInt()))},
                    {QStringLiteral("ANO"), Variant(qint64(dm.AnoAtu.toInt()))}});
    dm.Atualizar_Progresso(dm.tela.progParcial, -99, dm.CdsAux.RecordCount(), false);
    if (dm.CdsAux.Eof())
        dm.Gravar_Arquivo_Vazio();
    while (!dm.CdsAux.Eof()) {
        AEXPorSequencia_::registro10(dm);
        dm.Proximo_Registro();
    }
    dm.CdsAux.Close();
    dm.Fechar_Arquivo();
}

} // namespace AEXPorSequencia
