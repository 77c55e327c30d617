// The submission control of the procurement notices as the writers read it:
// the package numbering, the counts that tell a writer whether anything is
// due, the submission's process list with its in-memory marks, and the rules
// every process record shares (registration type, responsible body and unit).
#include "generators/2026/TdmGERA2026.h"

#include "core/FuncoesMensagens.h"
#include "core/TDM.h"

namespace Controle_ {

const char* const kJuncao = "FROM GAVRO_CTRL_PROCESSO proc "
                            "JOIN GAVRO_CTRL_REMESSA rem ON rem.PK_GAVRO_CTRL_REMESSA = proc.FK_GAVRO_CTRL_REMESSA "
                            "WHERE rem.NUMERO = :NUMERO AND rem.EMPRESA = :EMPRESA "
                            "AND UPPER(TRIM(rem.AMBIENTE)) = UPPER(TRIM(:AMBIENTE)) AND proc.ARQUIVO = :ARQUIVO ";

// The phase order of a control row: its first character, blank read as '1'.
const char* const kOrdem1 = "COALESCE(NULLIF(TRIM(proc.CADLIC_SEQUENCIAFASES_TCE), ''), '1') STARTING WITH '1'";
const char* const kOrdem2 = "COALESCE(NULLIF(TRIM(proc.CADLIC_SEQUENCIAFASES_TCE), ''), '1') STARTING WITH '2'";

bool Comeca(const QString& texto, QChar c)
{
    return texto.trimmed().startsWith(c);
}

} // namespace Controle_

int TdmGERA2026::Numero_Remessa() const
{
    bool ok = false;
    const int n = nroSeqRemessaMes.trimmed().toInt(&ok);
    return ok ? n : 0;
}

void TdmGERA2026::Numerar_Pacotes_Processo()
{
    if (!DM)
        return;
    TFDConnection& c = DM->Conexao;
    const auto executa = [&](const QString& sql) {
        TFDQuery q;
        q.setConnection(&c);
        q.setSQL(sql);
        q.ExecSQL();
    };
    try {
        executa(QStringLiteral("UPDATE GAVRO_CTRL_PROCESSO SET REABERTURA_FASE = 'N' WHERE REABERTURA_FASE IS NULL"));
    } catch (const std::exception&) {
        Mostra_Mensagem(QStringLiteral("Atualizar as Definições de Tabela (TABDEF)"), mtInformation,
                        {mbOK});
    }
    try {
        const Variant falta = c.ExecSQLScalar(QStringLiteral(
            "SELECT FIRST 1 PK_GAVRO_CTRL_PROCESSO FROM GAVRO_CTRL_PROCESSO WHERE PACOTE IS NULL "
            "AND (FASE_PACOTE CONTAINING 'PUBLICACAO' OR FASE_PACOTE CONTAINING 'JULGAMENTO' "
            "OR FASE_PACOTE CONTAINING 'HOMOLOGACAO')"));
        if (falta.isNull())
            return;
        // In this order: a text naming two phases takes the first one's package.
        executa(QStringLiteral(
            "UPDATE GAVRO_CTRL_PROCESSO SET PACOTE = 1 WHERE PACOTE IS NULL AND FASE_PACOTE CONTAINING 'PUBLICACAO'"));
        executa(QStringLiteral(
            "UPDATE GAVRO_CTRL_PROCESSO SET PACOTE = 2 WHERE PACOTE IS NULL AND FASE_PACOTE CONTAINING 'JULGAMENTO'"));
        executa(QStringLiteral(
            "UPDATE GAVRO_CTRL_PROCESSO SET PACOTE = 3 WHERE PACOTE IS NULL AND FASE_PACOTE CONTAINING 'HOMOLOGACAO'"));
    } catch (const std::exception&) {
    }
    if (m_leitura)
        m_leitura->Gravar();
}

namespace Controle_ {

bool Conta(int numero, int empresa, const QString& arquivo, const QString& ambiente,
           const QString& condicao, const TdmGERA2026::TValores& extras = {})
{
    try {
        TFDQuery q;
        q.setConnection(&DM->Conexao);
        q.setSQL(QStringLiteral("SELECT COUNT(0) AS REGISTROS ") + QLatin1String(kJuncao) + condicao
                 + TdmGERA2026::SQL_Da_Base(QStringLiteral("rem")));
        q.ParamByName(QStringLiteral("NUMERO")).setValue(Variant(qint64(numero)));
        q.ParamByName(QStringLiteral("EMPRESA")).setValue(Variant(qint64(empresa)));
        q.ParamByName(QStringLiteral("AMBIENTE")).setValue(Variant(ambiente));
        q.ParamByName(QStringLiteral("ARQUIVO")).setValue(Variant(arquivo));
        for (const auto& [nome, valor] : extras)
            q.ParamByName(nome).setValue(valor);
        TdmGERA2026::Vincular_Base(q);
        q.Open();
        const bool tem = q.Fields()[0].AsLargeInt() > 0;
        q.Close();
        return tem;
    } catch (const std::exception&) {
        return true;
    }
}

} // namespace Controle_

bool TdmGERA2026::Controle_Tem_Registros_Pacote(int Numero, int Empresa, int Pacote, const QString& Ambiente)
{
    return Controle_::Conta(Numero, Empresa, QStringLiteral("EDITAL"), Ambiente,
                            QStringLiteral("AND proc.PACOTE = :PACOTE"),
                            {{QStringLiteral("PACOTE"), Variant(qint64(Pacote))}});
}

bool TdmGERA2026::Controle_Tem_Registros(int Numero, int Empresa, const QString& Arquivo, const QString& Ambiente)
{
    return Controle_::Conta(Numero, Empresa, Arquivo, Ambiente, QString());
}

bool TdmGERA2026::Controle_Tem_Registros_Habilitacao(int Numero, int Empresa, const QString& Ambiente)
{
    return Controle_::Conta(Numero, Empresa, QStringLiteral("EDITAL"), Ambiente,
                            QStringLiteral("AND ((%1 AND proc.PACOTE = 3) OR (%2 AND proc.PACOTE = 2))")
                                .arg(QLatin1String(Controle_::kOrdem1), QLatin1String(Controle_::kOrdem2)));
}

bool TdmGERA2026::Controle_Tem_Registros_Julgamento(int Numero, int Empresa, const QString& Ambiente)
{
    return Controle_::Conta(Numero, Empresa, QStringLiteral("EDITAL"), Ambiente,
                            QStringLiteral("AND ((%1 AND proc.PACOTE = 2) OR (%2 AND proc.PACOTE = 3))")
                                .arg(QLatin1String(Controle_::kOrdem1), QLatin1String(Controle_::kOrdem2)));
}

void TdmGERA2026::Abrir_Controle_Edital(const QString& arquivo)
{
    Abrir_Consulta(QStringLiteral("SELECT p.*, p.CADLIC_PROCLIC AS PROCLIC, "
                                  "p.CADLIC_SEQUENCIAFASES_TCE AS SEQUENCIAFASES_TCE, r.NUMERO AS REMESSA_NUMERO, "
                                  "CAST('N' AS VARCHAR(1)) AS REG_10, CAST(0 AS INTEGER) AS REG_11_COUNT "
                                  "FROM GAVRO_CTRL_PROCESSO p "
                                  "JOIN GAVRO_CTRL_REMESSA r ON r.PK_GAVRO_CTRL_REMESSA = p.FK_GAVRO_CTRL_REMESSA "
                                  "WHERE UPPER(TRIM(r.AMBIENTE)) = UPPER(TRIM(:AMBIENTE)) AND p.ARQUIVO = :ARQUIVO "
                                  "AND r.EMPRESA = :EMPRESA AND r.NUMERO = :NUMERO ")
                       + SQL_Da_Base(QStringLiteral("r"))
                       + QStringLiteral(" ORDER BY p.CADLIC_PROCLIC, p.PK_GAVRO_CTRL_PROCESSO"),
                   QControleEdital,
                   {{QStringLiteral("AMBIENTE"), Variant(FAmbienteEdital)},
                    {QStringLiteral("ARQUIVO"), Variant(arquivo)},
                    {QStringLiteral("EMPRESA"), Variant(qint64(CodEntidade))},
                    {QStringLiteral("NUMERO"), Variant(qint64(Numero_Remessa()))}});
}

namespace Controle_ {

// The process's control row of the package; with a publication code (an
// empty one matches a row without publication) also of that notice.
bool Localizar(TClientDataSet& controle, const QString& numlic, const QString* codpubl, int pacote)
{
    if (!controle.Active())
        return false;
    bool ok = false;
    const qint64 n = numlic.trimmed().toLongLong(&ok);
    if (!ok)
        return false;
    if (!codpubl)
        return controle.Locate(QStringLiteral("CADLIC_NUMLIC;PACOTE"), {Variant(n), Variant(qint64(pacote))});
    bool okPubl = false;
    const qint64 publ = codpubl->trimmed().toLongLong(&okPubl);
    return controle.Locate(QStringLiteral("CADLIC_NUMLIC;PUBLICLIC_CODPUBL;PACOTE"),
                           {Variant(n), okPubl ? Variant(publ) : Variant(), Variant(qint64(pacote))});
}

} // namespace Controle_

bool TdmGERA2026::Localizar_Controle(const QString& numlic, int pacote)
{
    return Controle_::Localizar(QControleEdital, numlic, nullptr, pacote);
}

bool TdmGERA2026::Localizar_Controle(const QString& numlic, const QString& codpubl, int pacote)
{
    return Controle_::Localizar(QControleEdital, numlic, &codpubl, pacote);
}

void TdmGERA2026::Marcar_Controle()
{
    QControleEdital.Edit();
    QControleEdital.FieldByName(QStringLiteral("REG_10")).setAsString(QStringLiteral("S"));
    QControleEdital.Post();
}

void TdmGERA2026::Verificar_Processos_Nao_Gerados(int pacote)
{
    Verificar_Processos_Nao_Gerados(pacote, QStringLiteral("PROCESSO NÃO RELACIONADO NO REGISTRO 10"),
                                    QStringLiteral("VERIFICAR PARÂMETROS UTILIZADOS OU CONTATAR SUPORTE"), false);
}

void TdmGERA2026::Verificar_Processos_Nao_Gerados(int pacote, const QString& legenda, const QString& resolver,
                                                  bool semAnulados)
{
    if (!QControleEdital.Active())
        return;
    for (QControleEdital.First(); !QControleEdital.Eof(); QControleEdital.Next()) {
        if ((pacote >= 0 && QControleEdital.FieldByName(QStringLiteral("PACOTE")).AsInteger() != pacote)
            || QControleEdital.FieldByName(QStringLiteral("REG_10")).AsString() == QLatin1String("S"))
            continue;
        if (semAnulados && FProcLicAnuladoLista
            && FProcLicAnuladoLista->contains(
                QControleEdital.FieldByName(QStringLiteral("CADLIC_NUMLIC")).AsString().trimmed()))
            continue;
        SeqLINHA = 0;
        Gravar_Log({legenda,
                    QStringLiteral(" PROCESSO: ") + QControleEdital.FieldByName(QStringLiteral("PROCLIC")).AsString()
                        + QStringLiteral(" EXISTE NA REMESSA E NÃO CONSTA NO ARQUIVO"),
                    resolver, false});
    }
}

QString TdmGERA2026::Tipo_Cadastro_Edital(bool comAnulacao)
{
    const auto campo = [&](const char* nome) -> TField& {
        return QControleEdital.FieldByName(QString::fromLatin1(nome));
    };
    // Equal date-times; an empty one reads as zero, so two empty ones agree.
    const auto mesmaData = [&] {
        const TField& a = campo("CADLIC_DTRETIF");
        const TField& b = campo("DATA_PACOTE");
        if (a.IsNull() || b.IsNull())
            return a.IsNull() && b.IsNull();
        return a.AsDateTime() == b.AsDateTime();
    };
    const QString tipoTce = campo("CADLIC_TIPOCADASTRO_TCE").AsString().trimmed();
    const bool retificou = campo("CADLIC_HOUVE_RETIF").AsString() == QLatin1String("S");
    QString tipo = QStringLiteral("1");
    if (Controle_::Comeca(campo("REENVIOU").AsString(), u'2')) {
        tipo = QStringLiteral("2");
    } else if (campo("REABERTURA_FASE").AsString().trimmed().toUpper() == QLatin1String("S")) {
        tipo = QStringLiteral("2");
    } else {
        const qint64 retificada = campo("REMESSA_RETIFICADA").AsLargeInt();
        if (retificada > 0 && retificada != campo("REMESSA_NUMERO").AsLargeInt() && retificou && mesmaData()
            && (tipoTce.startsWith(u'2') || tipoTce.startsWith(u'5'))) {
            tipo = tipoTce.startsWith(u'2') ? QStringLiteral("2") : QStringLiteral("5");
        } else if (comAnulacao && retificou && mesmaData() && tipoTce.startsWith(u'3')) {
            tipo = QStringLiteral("3");
            if (FProcLicAnuladoLista)
                FProcLicAnuladoLista->append(campo("CADLIC_NUMLIC").AsString());
        }
    }
    if (FForcarTipoCadastroEdital == 1 || FForcarTipoCadastroEdital == 2)
        tipo = QString::number(FForcarTipoCadastroEdital);
    return tipo;
}

TdmGERA2026::TResponsavelEdital TdmGERA2026::Responsavel_Edital(const QString& orgao, const QString& unidade,
                                                                const QString& exercicio,
                                                                bool semExercicioDaEntidade) const
{
    const QString ano = exercicio.trimmed();
    const auto completa = [&](const QString& valor, const char* coluna, const QString& daEntidade) {
        QString r = valor.trimmed();
        if (!r.isEmpty())
            return r;
        if (!ano.isEmpty() && ano < AnoAtu)
            r = Valor_Base_Anterior(QString::fromLatin1(coluna), AnoAtu.toInt() - ano.toInt());
        return r.isEmpty() && (semExercicioDaEntidade || !ano.isEmpty()) ? daEntidade : r;
    };
    TResponsavelEdital r{completa(orgao, "ORGAO_RESPLIC", CodOrgao_Resplic),
                         completa(unidade, "UNID_RESPLIC", CodUnid_Resplic), QString()};
    if (Consorcio()) {
        r.orgao = CodigoSicom;
        r.unidadeConsorcio = r.unidade;
        r.unidade.clear();
    }
    return r;
}

QString TdmGERA2026::SQL_Regra_Carona()
{
    const QString ano = QStringLiteral("CAST(NULLIF(TRIM(CL.ANO), '') AS INTEGER)");
    return QStringLiteral(" ((COALESCE(NULLIF(TRIM(CL.CARONA), ''), 'N') = 'N' AND %1 < 2024) OR %1 >= 2024) ")
        .arg(ano);
}

QString TdmGERA2026::SQL_Modalidade_Licitacao(bool noInicio)
{
    const QString inicio = noInicio ? QString() : QStringLiteral("%");
    return QStringLiteral(" (ML.DESCMODLEI LIKE '%TOMADA%' OR ML.DESCMODLEI LIKE '%CONVITE%' "
                          "OR ML.DESCMODLEI LIKE '%CONCORRÊNCIA%' OR ML.DESCMODLEI LIKE '%1LEIL%' "
                          "OR ML.DESCMODLEI LIKE '%1PREGÃO%' OR ML.DESCMODLEI LIKE '%CONCURSO%') "
                          "AND ML.DESCMODLEI NOT LIKE '%DISPENSA%' ")
        .arg(inicio);
}

QString TdmGERA2026::SQL_Codigo_Modalidade()
{
    return QStringLiteral(" CASE WHEN ML.DESCMODLEI LIKE '%CONVITE%' THEN '1' "
                          "WHEN ML.DESCMODLEI LIKE '%TOMADA%' THEN '2' "
                          "WHEN ML.DESCMODLEI LIKE '%CONCORRÊNCIA%' THEN '3' "
                          "WHEN ML.DESCMODLEI LIKE '%CONCURSO%' THEN '4' "
                          "WHEN ML.DESCMODLEI LIKE 'LEIL%' THEN '7' "
                          "WHEN ML.DESCMODLEI LIKE '%DISPENSA%' OR ML.DESCMODLEI LIKE 'INEX%' THEN '0' "
                          "WHEN ML.DESCMODLEI LIKE '%PREGÃO PRESENCIAL%' THEN '5' "
                          "WHEN ML.DESCMODLEI LIKE '%PREGÃO ELETRÔNICO%' THEN '6' "
                          "ELSE '0' END ");
}

QString TdmGERA2026::SQL_Tipo_Processo_Dispensa(const QString& semTipo)
{
    return QStringLiteral(
               "CASE "
               "WHEN ML.DESCMODLEI LIKE '%INEXIGIBILIDADE%' AND COALESCE(CL.CHAMADAPUB, 'N') <> 'S' "
               "AND CL.REGISTROPRECO <> 'S' THEN '2' "
               "WHEN ML.DESCMODLEI LIKE '%DISPENSA%' AND COALESCE(CL.CHAMADAPUB, 'N') <> 'S' "
               "AND CL.REGISTROPRECO <> 'S' THEN '1' "
               "WHEN ML.DESCMODLEI LIKE '%INEXIGIBILIDADE%' AND COALESCE(CL.CHAMADAPUB, 'N') <> 'S' "
               "AND CL.REGISTROPRECO = 'S' "
               "AND (SELECT P.NUMERO FROM PEGA_NUMERO(CL.ARTIGO_INCISO) P) LIKE '%14133%' THEN '6' "
               "WHEN ML.DESCMODLEI LIKE '%DISPENSA%' AND COALESCE(CL.CHAMADAPUB, 'N') <> 'S' "
               "AND CL.REGISTROPRECO = 'S' "
               "AND (SELECT P.NUMERO FROM PEGA_NUMERO(CL.ARTIGO_INCISO) P) LIKE '%14133%' THEN '5' "
               "WHEN ML.DESCMODLEI LIKE '%INEXIGIBILIDADE%' AND COALESCE(CL.CHAMADAPUB, 'N') = 'S' THEN '3' "
               "WHEN ML.DESCMODLEI LIKE '%DISPENSA%' AND COALESCE(CL.CHAMADAPUB, 'N') = 'S' THEN '4' "
               "ELSE ")
           + semTipo + QStringLiteral(" END");
}
