// 5.12 EVIC: the unforeseeable event that ended each process the submission
// lists under EVIC (deserted, failed, annulled or revoked), one record 10 per
// process, with the annulment or revocation term exported beside the package.
// The initial EVIC submission also carries processes of the previous exercise,
// known only by their control rows, whose terms live in that year's database.
#include "generators/2026/TdmGERA2026.h"

#include "core/Funcoes.h"
#include "core/TDM.h"
#include "generators/common/modulo/CamposCds.h"
#include "platform/db/TFDConnection.h"

#include <optional>

namespace EVIC_2026_ {

using CamposCds::campo;

// The file group of the term's name, from the control row's observation.
const char* const kTipoArquivo = "CASE WHEN proc.OBS_NOTAS CONTAINING 'EDITAL' THEN '1' "
                                 "WHEN proc.OBS_NOTAS CONTAINING 'DISPENSA' THEN '2' ELSE '' END";
// A control row without observation is no initial submission either.
const char* const kInicial = "COALESCE(proc.OBS_NOTAS, '') CONTAINING 'remessa inicial evic'";

QString Motivo(const char* situacao)
{
    return QStringLiteral("CASE %1 WHEN '5' THEN '1' WHEN '6' THEN '2' WHEN '4' THEN '3' WHEN '7' THEN '4' ELSE '' END")
        .arg(QLatin1String(situacao));
}

// The submission's EVIC rows of the entity in the environment.
QString Remessa()
{
    return QStringLiteral("FROM GAVRO_CTRL_PROCESSO proc "
                          "JOIN GAVRO_CTRL_REMESSA rem ON rem.PK_GAVRO_CTRL_REMESSA = proc.FK_GAVRO_CTRL_REMESSA ");
}

QString Condicoes()
{
    return QStringLiteral("proc.ARQUIVO = 'EVIC' AND rem.NUMERO = :NUMERO AND rem.EMPRESA = :EMPRESA "
                          "AND rem.AMBIENTE = :AMBIENTE ")
           + TdmGERA2026::SQL_Da_Base({"proc", "rem"});
}

// The processes of the exercise, found by their administrative number in the
// entity's own processes (another entity's may carry the same number), and
// the previous exercise's of the initial submission from the control alone.
// Two characters of the year that are no digits leave the exercise blank
// rather than end the run.
QString Sql()
{
    const QString ano = QStringLiteral("SUBSTRING(proc.CADLIC_PROCLIC FROM 8 FOR 2)");
    return QStringLiteral("SELECT ") + QLatin1String(kTipoArquivo) + QStringLiteral(" AS TIPOARQUIVO, ")
           + Motivo("CL.COMP")
           + QStringLiteral(" AS MOTIVOEVENIMPREVISIVEL, CL.PROCLIC AS NROPROCESSO_KWIM, "
                            "CAST(CL.ANO AS VARCHAR(4)) AS EXERCICIOLICITACAO, "
                            "CAST(COALESCE(CL.CODTCE, CL.NUMERO) AS VARCHAR(20)) AS NROPROCESSOLICITATORIO, "
                            "CAST(CL.ORGAO_TCE AS VARCHAR(10)) AS ORGAORESP, "
                            "CAST(CL.UNIDADE_TCE AS VARCHAR(10)) AS UNIDRESP, CAST(CL.MOTIVO AS VARCHAR(250)) AS MOTIVO, ")
           + TdmGERA2026::SQL_Tipo_Processo_Dispensa(QStringLiteral("NULL"))
           + QStringLiteral(" AS TIPOPROCESSO, SUBSTRING(proc.OBS_NOTAS FROM 1 FOR 1024) AS OBS_NOTAS, "
                            "0 AS REMESSA_INICIAL, CL.NUMLIC, CL.DB ")
           + Remessa()
           + QStringLiteral("JOIN CADLIC CL ON CL.PROCLIC = proc.CADLIC_PROCLIC AND CL.DB = proc.DB "
                            "AND CL.EMPRESA = rem.EMPRESA "
                            "JOIN MODLICANO MA ON MA.PK_MODLICANO = CL.FK_MODLICANO "
                            "JOIN MODLIC ML ON ML.PK_MODLIC = MA.FK_MODLIC "
                            "WHERE ")
           + Condicoes() + TdmGERA2026::SQL_Da_Base({"CL", "MA", "ML"})
           + QStringLiteral("AND proc.CADLIC_COMP IN ('4', '5', '6', '7') AND NOT (") + QLatin1String(kInicial)
           + QStringLiteral(") UNION SELECT ") + QLatin1String(kTipoArquivo) + QStringLiteral(", ")
           + Motivo("proc.CADLIC_COMP")
           + QStringLiteral(", proc.CADLIC_PROCLIC, "
                            "CAST(CASE WHEN %1 SIMILAR TO '[0-9]{2}' THEN '20' || %1 END AS VARCHAR(4)), "
                            "CAST(SUBSTRING(proc.CADLIC_PROCLIC FROM 1 FOR 6) AS VARCHAR(20)), "
                            "CAST(NULL AS VARCHAR(10)), CAST(NULL AS VARCHAR(10)), CAST(NULL AS VARCHAR(250)), "
                            "CAST(NULL AS CHAR(1)), SUBSTRING(proc.OBS_NOTAS FROM 1 FOR 1024), 1, "
                            "proc.CADLIC_NUMLIC, rem.DB ")
                 .arg(ano)
           + Remessa() + QStringLiteral("WHERE ") + Condicoes()
           + QStringLiteral("AND proc.CADLIC_COMP IN ('4', '7') AND ") + QLatin1String(kInicial)
           // Every column, so the file's order never rests on how the union is made.
           + QStringLiteral(" ORDER BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13");
}

// The value the observation text gives a key: what follows it (at most
// `limite` characters) up to the first ")", trimmed; empty without a ")";
// none when the key is not there.
std::optional<QString> Valor_Chave(const QString& obs, const char* chave, int limite)
{
    const QString k = QLatin1String(chave);
    const qsizetype i = obs.indexOf(k);
    if (i < 0)
        return std::nullopt;
    const QString resto = obs.mid(i + k.size(), limite);
    const qsizetype fim = resto.indexOf(QLatin1Char(')'));
    return fim < 0 ? QString() : resto.left(fim).trimmed();
}

const char* const kOnde = "INFORMAR EM MÓDULO COMPRAS >> LICITAÇÕES >> LICITAÇÕES - DOCUMENTOS PERSONALIZADOS >> "
                          "IMPRIMIR DOCUMENTOS PARA LICITAÇÃO";

// The previous exercise's connection of one run of the file, released with
// the terms' dataset detached from it, also when the writer raises.
struct TAnterior {
    TdmGERA2026& dm;
    std::shared_ptr<TFDConnection>& conexao;
    ~TAnterior()
    {
        dm.QAnexosAnt.Close();
        dm.anexosAnt.query.setConnection(nullptr);
        conexao.reset();
    }
};

} // namespace EVIC_2026_

void TdmGERA2026::GeraEDITAL_EVIC()
{
    using EVIC_2026_::campo;
    if (!Abrir_Arquivo())
        return;
    m_anteriorEvicProcurada = false;
    const EVIC_2026_::TAnterior anterior{*this, m_conexaoAnteriorEvic};
    {
        const TBasesAnteriores bases(*this);
        Abrir_Consulta(EVIC_2026_::Sql(), CdsAux,
                       {{QStringLiteral("NUMERO"), Variant(qint64(Numero_Remessa()))},
                        {QStringLiteral("EMPRESA"), Variant(qint64(CodEntidade))},
                        {QStringLiteral("AMBIENTE"), Variant(FAmbienteEdital)}});
        Atualizar_Progresso(tela.progParcial, -99, CdsAux.RecordCount(), false);
        bool gerouDados = false;
        while (!CdsAux.Eof()) {
            const QString obs = campo(CdsAux, "OBS_NOTAS");
            TEventoEvic e;
            e.numlic = campo(CdsAux, "NUMLIC");
            e.inicial = CdsAux.FieldByName(QStringLiteral("REMESSA_INICIAL")).AsInteger() == 1;
            e.tipoArquivo = campo(CdsAux, "TIPOARQUIVO").trimmed();
            e.motivo = campo(CdsAux, "MOTIVOEVENIMPREVISIVEL").trimmed();
            e.exercicio = campo(CdsAux, "EXERCICIOLICITACAO").trimmed();
            e.processo = campo(CdsAux, "NROPROCESSOLICITATORIO").trimmed();

            QString descricao = campo(CdsAux, "MOTIVO");
            if (const auto d = EVIC_2026_::Valor_Chave(obs, "descricaoMotivoEvenImprevisivel=", 1000)) {
                descricao = *d;
                // The initial submission's own wording, up to just past its year.
                if (descricao.isEmpty() && e.inicial) {
                    const qsizetype p = obs.indexOf(QLatin1String("2025"));
                    descricao = obs.left(p < 0 ? 4 : p + 5);
                }
            }
            const QString orgao =
                EVIC_2026_::Valor_Chave(obs, "codOrgaoResp=", 99).value_or(campo(CdsAux, "ORGAORESP"));
            const QString unidade =
                EVIC_2026_::Valor_Chave(obs, "codUnidadeSubResp=", 99).value_or(campo(CdsAux, "UNIDRESP"));
            TResponsavelEdital r = Responsavel_Edital(orgao, unidade, e.exercicio);
            // Without an exercise an empty code stays empty.
            if (e.exercicio.isEmpty()) {
                if (orgao.trimmed().isEmpty() && !Consorcio())
                    r.orgao.clear();
                if (unidade.trimmed().isEmpty()) {
                    r.unidade.clear();
                    r.unidadeConsorcio.clear();
                }
            }
            e.orgao = r.orgao;
            e.unidade = r.unidade;
            e.unidadeConsorcio = r.unidadeConsorcio;
            if (e.tipoArquivo == QLatin1String("2"))
                e.tipoProcesso =
                    EVIC_2026_::Valor_Chave(obs, "tipoProcesso=", 99).value_or(campo(CdsAux, "TIPOPROCESSO").trimmed());

            Gravar_Linha(Formata_Campo(QStringLiteral("TF"), 2, QStringLiteral("10"))
                             + Formata_Campo(QStringLiteral("ST"), 1, QStringLiteral("1"))
                             + Formata_Campo(QStringLiteral("ST"), 1, e.tipoArquivo)
                             + Formata_Campo(QStringLiteral("ST"), 1, e.motivo)
                             + Formata_Campo(QStringLiteral("SE"), 3000, descricao)
                             + Formata_Campo(QStringLiteral("TF"), 3, e.orgao)
                             + Formata_Campo(QStringLiteral("ST"), 8, e.unidade)
                             + Formata_Campo(QStringLiteral("ST"), 4, e.unidadeConsorcio)
                             + Formata_Campo(QStringLiteral("ST"), 4, e.exercicio)
                             + Formata_Campo(QStringLiteral("ST"), 16, e.processo)
                             + Formata_Campo(QStringLiteral("SE"), 1, e.tipoProcesso),
                         true);
            gerouDados = true;
            if (e.motivo == QLatin1String("3") || e.motivo == QLatin1String("4"))
                GeraEDITAL_EVIC_Documentos(e);
            Proximo_Registro();
        }
        if (!gerouDados)
            Gravar_Arquivo_Vazio();
    }
    Fechar_Arquivo();
}

void TdmGERA2026::GeraEDITAL_EVIC_Documentos(const TEventoEvic& e)
{
    TClientDataSet* anexos = &QAnexos;
    if (e.inicial) {
        // The previous exercise's database, looked for once per run of the
        // file; without it the term cannot be read and is reported missing.
        if (!m_anteriorEvicProcurada) {
            m_anteriorEvicProcurada = true;
            auto conexao = std::make_shared<TFDConnection>();
            if (DM && DM->AbreConexaoAnoAnterior(QString::number(AnoAtu.toInt() - 1), QString(), false, conexao.get())) {
                QAnexosAnt.Close();
                anexosAnt.query.setConnection(conexao.get());
                m_conexaoAnteriorEvic = conexao;
            }
        }
        anexos = m_conexaoAnteriorEvic ? &QAnexosAnt : nullptr;
    }
    const auto faltando = [&] {
        Gravar_Log({QStringLiteral("(DOCUMENTO) TERMO DE ANULAÇÃO OU REVOGAÇÃO"),
                    QStringLiteral("NÃO INFORMADO. PROCESSO: ") + e.processo + QLatin1Char('/') + e.exercicio,
                    QString::fromUtf8(EVIC_2026_::kOnde), false});
    };
    if (!anexos || !Abrir_Documento_Processo(*anexos, e.numlic, 7)) {
        faltando();
        return;
    }
    // A row of no file group has no name for its term: it is not exported.
    QString nome;
    const QString base = QLatin1Char('_') + Prefixo_Documento(e.orgao, e.unidade, e.unidadeConsorcio)
                         + QLatin1Char('_') + e.exercicio + QLatin1Char('_') + e.processo;
    if (e.tipoArquivo == QLatin1String("1"))
        nome = QStringLiteral("EVIC_ABERLIC") + base;
    else if (e.tipoArquivo == QLatin1String("2"))
        nome = QStringLiteral("EVIC_DISPENSA") + base + QLatin1Char('_') + e.tipoProcesso;
    else
        return;
    if (!Salvar_Documento(nome, anexos->FieldByName(QStringLiteral("TPARQDIGITAL")).AsString(),
                          anexos->FieldByName(QStringLiteral("ARQDIGITAL")).AsBytes()))
        faltando();
}
