// 5.28 PROC: in December, the entity's revenue allocations of the credit
// operations' funding sources (record 10) and, per revenue posting on them,
// the contract behind the operation (record 11).
// Records: registro10 (the allocation), registro11 (the contract behind a
// posting).
#include "generators/common/arquivos/AM/PROC/PROC.h"
#include "generators/common/modulo/CamposCds.h"

#include "core/Funcoes.h"
#include "core/FuncoesTexto.h"

namespace PROC_ {

using CamposCds::campo;
using CamposCds::data;

// The contract's number as the court takes it: the text before its first
// "/", unless the "/" opens the text.
QString antesDaBarra(const QString& texto)
{
    const qsizetype barra = texto.indexOf(QLatin1Char('/'));
    return barra > 0 ? texto.left(barra) : texto;
}

QString numeroContrato(TClientDataSet& cds)
{
    const TField& xml = cds.FieldByName(QStringLiteral("CONTRATO_XML"));
    QString numero = antesDaBarra(xml.IsNull() ? campo(cds, "CONTRATONUM") : xml.AsString());
    if (numero.trimmed().isEmpty())
        numero = antesDaBarra(campo(cds, "CODIGO"));
    return numero;
}

using CamposCds::valor;

// The allocation: the current row of CdsAux.
void registro10(TModuloGerador& dm)
{
    TClientDataSet& cds = dm.CdsAux;
    dm.Gravar_Linha(Formata_Campo(QStringLiteral("TF"), 2, QStringLiteral("10"))
                        + Formata_Campo(QStringLiteral("ST"), 15, campo(cds, "CODRECEITA"))
                        + Formata_Campo(QStringLiteral("TF"), 2, campo(cds, "CODIGOORGAO"))
                        + Formata_Campo(QStringLiteral("ST"), 15, campo(cds, "NATUREZARECEITA"))
                        + Formata_Campo(QStringLiteral("ST"), 7, campo(cds, "FONTERECURSOS"))
                        + Formata_Campo(QStringLiteral("VL"), 14, valor(cds, "VLPREVISAO")),
                    true);
}

// The contract behind a posting: the current row of CdsAux1.
void registro11(TModuloGerador& dm)
{
    TClientDataSet& cds = dm.CdsAux1;
    dm.Gravar_Linha(Formata_Campo(QStringLiteral("TF"), 2, QStringLiteral("11"))
                        + Formata_Campo(QStringLiteral("ST"), 15, campo(cds, "CODRECEITA"))
                        + Formata_Campo(QStringLiteral("ST"), 2, campo(cds, "PREVORCAMENTOASSIN"))
                        + Formata_Campo(QStringLiteral("ST"), 30, numeroContrato(cds))
                        + Formata_Campo(QStringLiteral("DS"), 8, data(cds, "DTASSI"))
                        + Formata_Campo(QStringLiteral("VL"), 14, valor(cds, "VLPREVISAO")),
                    true);
}

} // namespace PROC_

void Escritores::GeraAM_PROC(TModuloGerador& dm)
{
    if (!dm.Abrir_Arquivo())
        return;
    dm.Contador = 0;
    if (dm.mesAtu == QLatin1String("12")) {
        const TModuloGerador::TValores entidade{{QStringLiteral("EMPRESA"), Variant(qint64(dm.CodEntidade))}};
        // Only the run's entity and client base: the database may keep
        // other entities' allocations, which are not this file's.
        const QString juncoes = QStringLiteral(" FROM recdis rd "
                                               "JOIN rectab rt ON rt.pk_rectab = rd.fk_rectab "
                                               "JOIN rectab rto ON rto.codre = rt.codre_origem AND rto.db = rt.db "
                                               "JOIN tabempresa te ON te.empresa = rd.empresa ");
        const QString filtro = QStringLiteral(" WHERE rd.empresa = :EMPRESA AND rd.fongrupo IN ('574', '634', '754') "
                                              "AND rt.codre NOT LIKE '1321%' ")
                               + dm.SQL_Da_Base({"rd", "rt", "te"});

        // Record 10.
        dm.Abrir_Consulta(QStringLiteral("SELECT '10' AS tiporegistro, te.codaudesp AS codigoorgao, rd.ficha AS codreceita, "
                                         "SUBSTRING(rto.codrenumero FROM 1 FOR 8) AS naturezareceita, "
                                         "COALESCE(rd.foninduso, '0') || COALESCE(rd.fongrupo, '000') "
                                         "|| COALESCE(rd.foncodigo, '000') AS fonterecursos, "
                                         "SUM(rd.totor) AS vlprevisao")
                              + juncoes + filtro + QStringLiteral(" GROUP BY 1, 2, 3, 4, 5 ORDER BY 2, 4, 5"),
                          dm.CdsAux, entidade);
        dm.Atualizar_Progresso(dm.tela.progParcial, -99, dm.CdsAux.RecordCount(), false);
        while (!dm.CdsAux.Eof()) {
            PROC_::registro10(dm);
            ++dm.Contador;
            dm.Proximo_Registro();
        }

        // Record 11. The receipts are joined on the cast a revenue index
        // holds: the engine starts from the few forecasts of those sources,
        // not from the year's receipts.
        dm.Abrir_Consulta(QStringLiteral("SELECT DISTINCT rd.ficha AS codreceita, "
                                         "CASE WHEN r.fk_contratos IS NOT NULL THEN '1' ELSE '2' END AS prevorcamentoassin, "
                                         "c.contrato_xml, c.contratonum, c.codigo, c.dtassi, rd.totor AS vlprevisao")
                              + juncoes
                              + QStringLiteral("JOIN receit r ON CAST(r.fk_ficha AS BIGINT) = rd.pk_recdis "
                                               "LEFT JOIN contratos c ON c.pk_contratos = r.fk_contratos")
                              + filtro + dm.SQL_Da_Base(QStringLiteral("r"))
                              // The sheet first; the rest only settles ties.
                              + QStringLiteral(" ORDER BY 1, 2, 3, 4, 5"),
                          dm.CdsAux1, entidade);
        dm.Atualizar_Progresso(dm.tela.progParcial, -99, dm.CdsAux1.RecordCount(), false);
        for (; !dm.CdsAux1.Eof(); dm.CdsAux1.Next()) {
            PROC_::registro11(dm);
            ++dm.Contador;
            dm.Atualizar_Progresso(dm.tela.progParcial, -99, -99, true);
            dm.Processar_Mensagens();
        }
        dm.CdsAux1.Close();
    }
    if (dm.Contador <= 0)
        dm.Gravar_Arquivo_Vazio();
    dm.Fechar_Arquivo();
}
