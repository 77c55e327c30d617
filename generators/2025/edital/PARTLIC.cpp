// 5.05 PARTLIC: the suppliers that took part in the sessions of each process
// the submission carries in its judgement package (10), one record per
// distinct participant. Against 2026: no foreign name.
#include "generators/2025/TdmGERA2025.h"

#include "core/Funcoes.h"
#include "generators/common/CamposCds.h"

// Internal: the 2026 module has functions of the same names.
namespace PARTLIC_ {
namespace {

// Grouped rather than DISTINCT so that a participant of several sessions is
// one row while the order still reaches its first session and supplier. A
// blank year is no year (its conversion would end the run).
QString Sql()
{
    const QString ano = QStringLiteral("CAST(NULLIF(TRIM(CL.ANO), '') AS INTEGER)");
    const QString colunas = QStringLiteral(
        "CL.ORGAO_TCE, CL.UNIDADE_TCE, CL.ANO, COALESCE(CL.CODTCE, CL.NUMERO), "
        "CASE DF.CODTIP WHEN '01' THEN 2 WHEN '02' THEN 1 ELSE 3 END, DF.AUDESP_NUMERO, CL.NUMLIC, CL.PK_CADLIC");
    return QStringLiteral("SELECT CL.ORGAO_TCE AS CODORGAO, CL.UNIDADE_TCE AS CODUNIDADESUB, "
                          "CL.ANO AS EXERCICIOLICITACAO, COALESCE(CL.CODTCE, CL.NUMERO) AS NROPROCESSOLICITATORIO, "
                          "CASE DF.CODTIP WHEN '01' THEN 2 WHEN '02' THEN 1 ELSE 3 END AS TIPODOCUMENTO, "
                          "DF.AUDESP_NUMERO AS NRODOCUMENTO, CL.NUMLIC, CL.PK_CADLIC, "
                          "MIN(CS.PK_CADLIC_SESSAO) AS PRIMEIRA_SESSAO, MIN(DF.CODIF) AS PRIMEIRO_CODIF "
                          "FROM PROLICS PS "
                          "JOIN CADLIC_SESSAO CS ON CS.PK_CADLIC_SESSAO = PS.FK_CADLIC_SESSAO "
                          "JOIN CADLIC CL ON CL.PK_CADLIC = CS.FK_CADLIC "
                          "JOIN MODLICANO MA ON CL.FK_MODLICANO = MA.PK_MODLICANO "
                          "JOIN MODLIC ML ON ML.PK_MODLIC = MA.FK_MODLIC "
                          "JOIN DESFOR DF ON DF.PK_DESFOR = PS.FK_DESFOR "
                          "WHERE CL.EMPRESA = :EMPRESA AND ML.DESCMODLEI NOT LIKE '%DISPENSA%' "
                          "AND ML.DESCMODLEI NOT LIKE '%INEXIGIBILIDADE%' AND CL.DATAE IS NOT NULL "
                          "AND")
           + TdmGERA2025::SQL_Regra_Carona() + TdmGERA2025::SQL_Da_Base({"PS", "CS", "CL", "MA", "ML", "DF"})
           + QStringLiteral(" GROUP BY ") + colunas
           + QStringLiteral(" ORDER BY %1, CL.PK_CADLIC, PRIMEIRA_SESSAO, PRIMEIRO_CODIF").arg(ano);
}

} // namespace
} // namespace PARTLIC_

void TdmGERA2025::GeraEDITAL_PARTLIC()
{
    using CamposCds::campo;
    if (!Abrir_Arquivo(QStringLiteral("5.05 PARTLIC - Participantes da Licitação")))
        return;
    Contador = 0;
    if (!Controle_Tem_Registros_Pacote(Numero_Remessa(), CodEntidade, 2, FAmbienteEdital)) {
        Gravar_Arquivo_Vazio();
        Fechar_Arquivo();
        return;
    }

    {
        const TBasesAnteriores bases(*this);
        Abrir_Consulta(PARTLIC_::Sql(), CdsAux, {{QStringLiteral("EMPRESA"), Variant(qint64(CodEntidade))}});
        Atualizar_Progresso(tela.progParcial, -99, CdsAux.RecordCount(), false);
        Abrir_Controle_Edital();
        while (!CdsAux.Eof()) {
            if (Localizar_Controle(campo(CdsAux, "NUMLIC"), 2)) {
                ++Contador;
                const TResponsavelEdital r = Responsavel_Edital(
                    campo(CdsAux, "CODORGAO"), campo(CdsAux, "CODUNIDADESUB"), campo(CdsAux, "EXERCICIOLICITACAO"));
                Gravar_Linha(Formata_Campo(QStringLiteral("TF"), 2, QStringLiteral("10"))
                                 + Formata_Campo(QStringLiteral("TF"), 3, r.orgao)
                                 + Formata_Campo(QStringLiteral("ST"), 8, r.unidade)
                                 + Formata_Campo(QStringLiteral("ST"), 4, r.unidadeConsorcio)
                                 + Formata_Campo(QStringLiteral("ST"), 4, campo(CdsAux, "EXERCICIOLICITACAO").trimmed())
                                 + Formata_Campo(QStringLiteral("ST"), 16,
                                                 campo(CdsAux, "NROPROCESSOLICITATORIO").trimmed())
                                 + Formata_Campo(QStringLiteral("TF"), 1, campo(CdsAux, "TIPODOCUMENTO").trimmed())
                                 + Formata_Campo(QStringLiteral("ST"), 14, Somente_Numeros(campo(CdsAux, "NRODOCUMENTO"))),
                             true);
                Marcar_Controle();
            }
            Proximo_Registro();
        }
        if (Contador < 1)
            Gravar_Arquivo_Vazio();
    }
    Fechar_Arquivo();
    Verificar_Processos_Nao_Gerados(2);
    QControleEdital.Close();
}
