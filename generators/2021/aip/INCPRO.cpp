// 4.02 INCPRO: the programs that the month's laws of the multi-year plan
// included or altered, one record 10 each.
// Unlike 2022: a law counts in the month its force begins (VIGINI, not the
// law's date), the plan's own programs ('NV') and the alteration laws
// ('ALT') count among the included; the kind of credit is 2 for a law whose
// decree is of kind 04 or 07, which then sends no law, date nor publication;
// the publication is that of the first register of the same law and date.
#include "generators/2021/Registros2021.h"
#include "generators/common/modulo/CamposCds.h"
#include "generators/common/modulo/TModuloGerador.h"

#include "core/Funcoes.h"
#include "core/FuncoesTexto.h"

namespace INCPRO_2021_ {

// Included (the plan's 'IN' or 'NV' under a plan or alteration law) or
// altered (listed in ppa_progalt, under a plan law): kept as two selections
// so that a program both included and altered is reported by each. The law's
// publication and its decree's kind are looked up once per group.
QString Selecao(const QString& condicao, const QString& modulos)
{
    return QStringLiteral("SELECT X.*, "
                          "(SELECT FIRST 1 x2.DTPUBL FROM PPA_CADASTRO x2 WHERE x2.LEI = X.LEI AND x2.DTLEI = X.DTLEI) "
                          "AS DTPUBL, "
                          "(SELECT FIRST 1 d.TIPO_DECRETO FROM CADDECRETO d WHERE CAST(d.LEI AS VARCHAR(20)) = X.LEI "
                          "AND d.DTLEI = X.DTLEI AND d.DECRETOTIPO = 'D') AS TIPO_DECRETO FROM ("
                          "SELECT t.PROGRAMA AS CODPROGRAMA, t.NOME AS NOMEPROGRAMA, t.OBJETIVO, c.ANOINI, c.ANOFIM, "
                          "c.LEI, c.DTLEI, "
                          "CAST(SUM(COALESCE(p.ANO1, 0)) AS NUMERIC(18,2)) AS ANO1, "
                          "CAST(SUM(COALESCE(p.ANO2, 0)) AS NUMERIC(18,2)) AS ANO2, "
                          "CAST(SUM(COALESCE(p.ANO3, 0)) AS NUMERIC(18,2)) AS ANO3, "
                          "CAST(SUM(COALESCE(p.ANO4, 0)) AS NUMERIC(18,2)) AS ANO4 "
                          "FROM PPA_PROGRAMA pp "
                          "LEFT JOIN TABPROGRAMA t ON t.PK_TABPROGRAMA = pp.FK_TABPROGRAMA "
                          "LEFT JOIN PPA_METAS p ON p.FK_PPA_PROGRAMA = pp.PK_PPA_PROGRAMA "
                          "LEFT JOIN PPA_CADASTRO c ON c.CODLEI = p.CODLEI AND c.MODULO IN (")
           + modulos + QStringLiteral(") WHERE ") + condicao
           + QStringLiteral(" AND EXTRACT(MONTH FROM c.VIGINI) = :MES AND EXTRACT(YEAR FROM c.VIGINI) = :ANO "
                            "GROUP BY t.PROGRAMA, t.NOME, t.OBJETIVO, c.ANOINI, c.ANOFIM, c.LEI, c.DTLEI) X");
}

void GeraAIP_INCPRO(TModuloGerador& dm)
{
    using CamposCds::campo;
    using CamposCds::data;
    if (!dm.Abrir_Arquivo())
        return;
    dm.Contador = 0;
    TClientDataSet& cds = dm.CdsAux;
    dm.Abrir_Consulta(Selecao(QStringLiteral("pp.TIPO_LANC IN ('IN', 'NV')"), QStringLiteral("'PPA', 'ALT'"))
                          + QStringLiteral(" UNION ALL ")
                          + Selecao(QStringLiteral("t.PROGRAMA IN (SELECT a.CODPROG FROM PPA_PROGALT a)"),
                                    QStringLiteral("'PPA'"))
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
        const QString decreto = campo(cds, "TIPO_DECRETO").trimmed();
        const QString tipo =
            decreto == QLatin1String("04") || decreto == QLatin1String("07") ? QStringLiteral("2") : QStringLiteral("1");
        // A credit of another kind sends no law.
        const bool comLei = tipo == QLatin1String("1");
        dm.Gravar_Linha(Formata_Campo(QStringLiteral("TF"), 2, QStringLiteral("10"))
                            + Formata_Campo(QStringLiteral("TF"), 4, campo(cds, "CODPROGRAMA"))
                            + Formata_Campo(QStringLiteral("ST"), 200, campo(cds, "NOMEPROGRAMA").trimmed().left(100))
                            + Formata_Campo(QStringLiteral("ST"), 500, campo(cds, "OBJETIVO").trimmed().left(230))
                            + recurso("ANO1") + recurso("ANO2") + recurso("ANO3") + recurso("ANO4")
                            + Formata_Campo(QStringLiteral("ST"), 1, tipo)
                            + Formata_Campo(QStringLiteral("ST"), 6, comLei ? campo(cds, "LEI") : QString())
                            + Formata_Campo(QStringLiteral("DS"), 8, comLei ? data(cds, "DTLEI") : QString())
                            + Formata_Campo(QStringLiteral("DS"), 8, comLei ? data(cds, "DTPUBL") : QString()),
                        true);
        ++dm.Contador;
        dm.Proximo_Registro();
    }
    if (dm.Contador < 1)
        dm.Gravar_Arquivo_Vazio();
    dm.Fechar_Arquivo();
}

} // namespace INCPRO_2021_
