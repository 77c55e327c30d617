// 4.02 INCPRO: the programs that the month's laws of the multi-year plan
// included or altered, one record 10 each.
#include "generators/common/arquivos/AIP/INCPRO/INCPRO.h"

#include "generators/common/modulo/CamposCds.h"
#include "generators/common/modulo/TModuloGerador.h"

#include "core/Funcoes.h"
#include "core/FuncoesTexto.h"

namespace INCPRO_ {

// Included ('IN') or altered (listed in ppa_progalt): the same columns and
// the laws of the month; kept as two selections so that a program both
// included and altered is reported by each.
QString Selecao(const QString& condicao)
{
    return QStringLiteral("SELECT t.PROGRAMA AS CODPROGRAMA, t.NOME AS NOMEPROGRAMA, t.OBJETIVO, c.ANOINI, c.ANOFIM, "
                          "c.LEI, c.DTLEI, c.DTPUBL, "
                          "CAST(SUM(COALESCE(p.ANO1, 0)) AS NUMERIC(18,2)) AS ANO1, "
                          "CAST(SUM(COALESCE(p.ANO2, 0)) AS NUMERIC(18,2)) AS ANO2, "
                          "CAST(SUM(COALESCE(p.ANO3, 0)) AS NUMERIC(18,2)) AS ANO3, "
                          "CAST(SUM(COALESCE(p.ANO4, 0)) AS NUMERIC(18,2)) AS ANO4 "
                          "FROM PPA_PROGRAMA pp "
                          "LEFT JOIN TABPROGRAMA t ON t.PK_TABPROGRAMA = pp.FK_TABPROGRAMA "
                          "LEFT JOIN PPA_METAS p ON p.FK_PPA_PROGRAMA = pp.PK_PPA_PROGRAMA "
                          "LEFT JOIN PPA_CADASTRO c ON c.CODLEI = p.CODLEI AND c.MODULO = 'PPA' "
                          "WHERE ")
           + condicao
           + QStringLiteral(" AND EXTRACT(MONTH FROM c.DTLEI) = :MES AND EXTRACT(YEAR FROM c.DTLEI) = :ANO "
                            "GROUP BY t.PROGRAMA, t.NOME, t.OBJETIVO, c.ANOINI, c.ANOFIM, c.LEI, c.DTLEI, c.DTPUBL");
}

} // namespace INCPRO_

void Escritores::GeraAIP_INCPRO(TModuloGerador& dm)
{
    using CamposCds::campo;
    using CamposCds::data;
    if (!dm.Abrir_Arquivo())
        return;
    dm.Contador = 0;
    TClientDataSet& cds = dm.CdsAux;
    dm.Abrir_Consulta(INCPRO_::Selecao(QStringLiteral("pp.TIPO_LANC = 'IN'")) + QStringLiteral(" UNION ALL ")
                          + INCPRO_::Selecao(QStringLiteral("t.PROGRAMA IN (SELECT a.CODPROG FROM PPA_PROGALT a)"))
                          + QStringLiteral(" ORDER BY 1, 6"),
                      cds,
                      {{QStringLiteral("MES"), Variant(qint64(dm.mesAtu.toInt()))},
                       {QStringLiteral("ANO"), Variant(qint64(dm.AnoAtu.toInt()))}});
    dm.Atualizar_Progresso(dm.tela.progParcial, -99, cds.RecordCount(), false);
    // The amounts are read with four decimals; the code writes two.
    const auto recurso = [&cds](const char* nome) {
        return Formata_Campo(QStringLiteral("VL"), 14,
                             Formata_Valor(cds.FieldByName(QString::fromLatin1(nome)).AsFloat(), 4));
    };
    while (!cds.Eof()) {
        dm.Gravar_Linha(Formata_Campo(QStringLiteral("TF"), 2, QStringLiteral("10"))
                            + Formata_Campo(QStringLiteral("TF"), 4, campo(cds, "CODPROGRAMA"))
                            + Formata_Campo(QStringLiteral("ST"), 200, campo(cds, "NOMEPROGRAMA").trimmed().left(100))
                            + Formata_Campo(QStringLiteral("ST"), 500, campo(cds, "OBJETIVO").trimmed().left(230))
                            + recurso("ANO1") + recurso("ANO2") + recurso("ANO3") + recurso("ANO4")
                            + Formata_Campo(QStringLiteral("ST"), 1, QStringLiteral("1"))
                            + Formata_Campo(QStringLiteral("ST"), 6, campo(cds, "LEI"))
                            + Formata_Campo(QStringLiteral("DS"), 8, data(cds, "DTLEI"))
                            + Formata_Campo(QStringLiteral("DS"), 8, data(cds, "DTPUBL")),
                        true);
        ++dm.Contador;
        dm.Proximo_Registro();
    }
    if (dm.Contador < 1)
        dm.Gravar_Arquivo_Vazio();
    dm.Fechar_Arquivo();
}
