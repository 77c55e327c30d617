// What the procurement notices and the works packages share in every year
// that sends them: the submission control as the writers read it (package
// numbering, the counts that tell a writer whether anything is due, the
// submission's process list with its in-memory marks, the registration
// type), and the documents saved beside the package.
#include "generators/common/modulo/TModuloGerador.h"

#include "core/FuncoesMensagens.h"
#include "core/FuncoesTexto.h"
#include "core/TDM.h"
#include "generators/common/motor/TLeituraConsistente.h"
#include "platform/base/Exception.h"
#include "platform/db/TFDConnection.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace TModuloGeradorEdital_ {

const char* const kJuncao = "FROM GAVRO_CTRL_PROCESSO proc "
                            "JOIN GAVRO_CTRL_REMESSA rem ON rem.PK_GAVRO_CTRL_REMESSA = proc.FK_GAVRO_CTRL_REMESSA "
                            "WHERE rem.NUMERO = :NUMERO AND rem.EMPRESA = :EMPRESA "
                            "AND UPPER(TRIM(rem.AMBIENTE)) = UPPER(TRIM(:AMBIENTE)) AND proc.ARQUIVO = :ARQUIVO ";
// The older control knows no environment: a row of the sequence counts in any.
const char* const kJuncaoAntiga = "FROM GAVRO_CONTROLE_EDITAL ctrl "
                                  "JOIN CADLIC lic ON lic.NUMLIC = ctrl.NUMLIC AND lic.DB = ctrl.DB "
                                  "WHERE ctrl.NROSEQ_REMESSA = :NUMERO AND lic.EMPRESA = :EMPRESA "
                                  "AND ctrl.ARQUIVO = :ARQUIVO ";

// The phase order of a control row (column %1): its first character, blank
// read as '1'.
const char* const kOrdem = "COALESCE(NULLIF(TRIM(%1), ''), '1') STARTING WITH '%2'";

bool Comeca(const QString& texto, QChar c)
{
    return texto.trimmed().startsWith(c);
}

} // namespace TModuloGeradorEdital_

int TModuloGerador::Numero_Remessa() const { return Ler_Numero_Remessa(nroSeqRemessaMes); }

int TModuloGerador::Ler_Numero_Remessa(const QString& texto)
{
    const QString t = texto.trimmed();
    if (t.isEmpty() || t.size() > 3 || Somente_Numeros(t) != t)
        return 0;
    return t.toInt();
}

void TModuloGerador::Numerar_Pacotes_Processo()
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
    } catch (const std::exception& e) {
        // The packages numbered so far stay; the writer goes on.
        Avisar_Falha_Gravacao(QStringLiteral("numerar os pacotes dos processos do Controle de Remessas "
                                             "(GAVRO_CTRL_PROCESSO)"),
                              e);
    }
    if (m_leitura)
        m_leitura->Gravar();
}

namespace TModuloGeradorEdital_ {

// The columns a count's condition names, by control: the package and the
// phase order.
struct TColunasControle {
    const char* pacote;
    const char* ordem;
};
constexpr TColunasControle kNovo{"proc.PACOTE", "proc.CADLIC_SEQUENCIAFASES_TCE"};
constexpr TColunasControle kAntigo{"ctrl.PACOTE", "lic.SEQUENCIAFASES_TCE"};

// Package `pacote` for phase order 1, `pacoteOrdem2` for order 2.
QString Condicao_Ordem(const TColunasControle& c, int pacote, int pacoteOrdem2)
{
    const QString ordem = QLatin1String(c.ordem);
    return QStringLiteral("AND ((%1 AND %3 = %4) OR (%2 AND %3 = %5))")
        .arg(QLatin1String(kOrdem).arg(ordem, QStringLiteral("1")), QLatin1String(kOrdem).arg(ordem, QStringLiteral("2")),
             QLatin1String(c.pacote), QString::number(pacote), QString::number(pacoteOrdem2));
}

bool Conta(const TModuloGerador& dm, int numero, int empresa, const QString& arquivo, const QString& ambiente,
           QString (*condicao)(const TColunasControle&), const TModuloGerador::TValores& extras = {})
{
    const bool antigo = dm.Controle_Edital_Antigo();
    try {
        TFDQuery q;
        q.setConnection(&DM->Conexao);
        q.setSQL(QStringLiteral("SELECT COUNT(0) AS REGISTROS ") + QLatin1String(antigo ? kJuncaoAntiga : kJuncao)
                 + condicao(antigo ? kAntigo : kNovo)
                 + TModuloGerador::SQL_Da_Base(QLatin1String(antigo ? "lic" : "rem")));
        q.ParamByName(QStringLiteral("NUMERO")).setValue(Variant(qint64(numero)));
        q.ParamByName(QStringLiteral("EMPRESA")).setValue(Variant(qint64(empresa)));
        if (!antigo)
            q.ParamByName(QStringLiteral("AMBIENTE")).setValue(Variant(ambiente));
        q.ParamByName(QStringLiteral("ARQUIVO")).setValue(Variant(arquivo));
        for (const auto& [nome, valor] : extras)
            q.ParamByName(nome).setValue(valor);
        TModuloGerador::Vincular_Base(q);
        q.Open();
        const bool tem = q.Fields()[0].AsLargeInt() > 0;
        q.Close();
        return tem;
    } catch (const std::exception&) {
        return true;
    }
}

} // namespace TModuloGeradorEdital_

bool TModuloGerador::Controle_Tem_Registros_Pacote(int Numero, int Empresa, int Pacote, const QString& Ambiente)
{
    return TModuloGeradorEdital_::Conta(
        *this, Numero, Empresa, QStringLiteral("EDITAL"), Ambiente,
        [](const TModuloGeradorEdital_::TColunasControle& c) {
            return QStringLiteral("AND %1 = :PACOTE").arg(QLatin1String(c.pacote));
        },
        {{QStringLiteral("PACOTE"), Variant(qint64(Pacote))}});
}

bool TModuloGerador::Controle_Tem_Registros(int Numero, int Empresa, const QString& Arquivo, const QString& Ambiente)
{
    return TModuloGeradorEdital_::Conta(*this, Numero, Empresa, Arquivo, Ambiente,
                                        [](const TModuloGeradorEdital_::TColunasControle&) { return QString(); });
}

bool TModuloGerador::Controle_Tem_Registros_Habilitacao(int Numero, int Empresa, const QString& Ambiente)
{
    return TModuloGeradorEdital_::Conta(*this, Numero, Empresa, QStringLiteral("EDITAL"), Ambiente,
                                        [](const TModuloGeradorEdital_::TColunasControle& c) {
                                            return TModuloGeradorEdital_::Condicao_Ordem(c, 3, 2);
                                        });
}

bool TModuloGerador::Controle_Tem_Registros_Julgamento(int Numero, int Empresa, const QString& Ambiente)
{
    return TModuloGeradorEdital_::Conta(*this, Numero, Empresa, QStringLiteral("EDITAL"), Ambiente,
                                        [](const TModuloGeradorEdital_::TColunasControle& c) {
                                            return TModuloGeradorEdital_::Condicao_Ordem(c, 2, 3);
                                        });
}

bool TModuloGerador::Controle_Edital_Antigo() const
{
    return !FUsarControleNovoEdital && perfil().contagemControleAntigo;
}

void TModuloGerador::Abrir_Controle_Edital(const QString& arquivo)
{
    Abrir_Controle_Edital(arquivo, TControleAntigo{});
}

void TModuloGerador::Abrir_Controle_Edital(const QString& arquivo, const TControleAntigo& antigo)
{
    if (Controle_Edital_Antigo()) {
        // The older control's rows under the names the lookups use.
        TValores valores{{QStringLiteral("ARQUIVO"), Variant(arquivo)},
                         {QStringLiteral("EMPRESA"), Variant(qint64(CodEntidade))},
                         {QStringLiteral("NUMERO"), Variant(qint64(Numero_Remessa()))}};
        QString sql = QStringLiteral("SELECT CAST('N' AS VARCHAR(1)) AS REG_10, CAST(0 AS INTEGER) AS REG_11_COUNT, "
                                     "c.*, c.NUMLIC AS CADLIC_NUMLIC, c.CODPUBL AS PUBLICLIC_CODPUBL, "
                                     "c.NROSEQ_REMESSA AS REMESSA_NUMERO");
        if (antigo.fases)
            sql += QStringLiteral(", IIF(TRIM(COALESCE(CL.SEQUENCIAFASES_TCE, '')) = '', "
                                  "'1 – Julgamento antes da habilitação', CL.SEQUENCIAFASES_TCE) "
                                  "AS SEQUENCIAFASES_TCE");
        sql += QStringLiteral(" FROM GAVRO_CONTROLE_EDITAL c ");
        if (antigo.fases)
            sql += QStringLiteral("JOIN CADLIC CL ON CL.NUMLIC = c.NUMLIC AND CL.DB = c.DB ");
        sql += QStringLiteral("WHERE c.EMPRESA = :EMPRESA AND c.ARQUIVO = :ARQUIVO AND c.NROSEQ_REMESSA = :NUMERO ");
        if (antigo.doExercicio) {
            sql += QStringLiteral("AND EXTRACT(YEAR FROM c.DTPUB) = :EXERCICIO ");
            valores.push_back({QStringLiteral("EXERCICIO"), Variant(qint64(AnoAtu.trimmed().toInt()))});
        }
        Abrir_Consulta(sql + SQL_Da_Base(QStringLiteral("c")) + QStringLiteral(" ORDER BY c.NUMLIC, c.PACOTE, c.CODIGO"),
                       QControleEdital, valores);
        return;
    }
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

void TModuloGerador::Indexar_Controle()
{
    m_chavesControle = {};
    TClientDataSet& c = QControleEdital;
    const TField* numlic = c.FindField(QLatin1StringView("CADLIC_NUMLIC"));
    const TField* pacote = c.FindField(QLatin1StringView("PACOTE"));
    if (!numlic || !pacote || !isIntegerType(numlic->DataType()) || !isIntegerType(pacote->DataType()))
        return;
    const TField* publ = c.FindField(QLatin1StringView("PUBLICLIC_CODPUBL"));
    const bool comPublicacao = publ && isIntegerType(publ->DataType());
    for (c.First(); !c.Eof(); c.Next()) {
        if (numlic->IsNull() || pacote->IsNull())
            continue;
        const qint64 n = numlic->AsLargeInt();
        const qint64 p = pacote->AsLargeInt();
        m_chavesControle.porPacote.try_emplace({n, p}, c.RecNo());
        if (comPublicacao)
            m_chavesControle.porPublicacao.try_emplace(
                {n, publ->IsNull() ? std::nullopt : std::optional<qint64>(publ->AsLargeInt()), p}, c.RecNo());
    }
    c.First();
    m_chavesControle.feitas = true;
    m_chavesControle.comPublicacao = comPublicacao;
}

namespace TModuloGeradorEdital_ {

// Leaves `linha` current as a successful Locate would: a row already current
// at an end of the list is left to Locate, which clears that end.
bool Posicionar(TClientDataSet& controle, int linha)
{
    if (controle.RecNo() == linha && (controle.Eof() || controle.Bof()))
        return false;
    controle.setRecNo(linha);
    return true;
}

} // namespace TModuloGeradorEdital_

// The process's control row of the package; with a publication code (an
// empty one matches a row without publication) also of that notice. Found
// by the keys of the list while it is as it was opened, by a scan otherwise.
bool TModuloGerador::Localizar_No_Controle(const QString& numlic, const QString* codpubl, int pacote)
{
    TClientDataSet& controle = QControleEdital;
    if (!controle.Active())
        return false;
    bool ok = false;
    const qint64 n = numlic.trimmed().toLongLong(&ok);
    if (!ok)
        return false;
    bool okPubl = false;
    const qint64 publ = codpubl ? codpubl->trimmed().toLongLong(&okPubl) : 0;
    const TChavesControle& chaves = m_chavesControle;
    if (chaves.feitas && (!codpubl || chaves.comPublicacao) && !controle.Filtered()
        && controle.IndexFieldNames().isEmpty()) {
        int linha = 0;
        if (!codpubl) {
            const auto k = chaves.porPacote.find({n, qint64(pacote)});
            if (k == chaves.porPacote.end())
                return false;
            linha = k->second;
        } else {
            const auto k = chaves.porPublicacao.find(
                {n, okPubl ? std::optional<qint64>(publ) : std::nullopt, qint64(pacote)});
            if (k == chaves.porPublicacao.end())
                return false;
            linha = k->second;
        }
        if (TModuloGeradorEdital_::Posicionar(controle, linha))
            return true;
    }
    if (!codpubl)
        return controle.Locate(QStringLiteral("CADLIC_NUMLIC;PACOTE"), {Variant(n), Variant(qint64(pacote))});
    return controle.Locate(QStringLiteral("CADLIC_NUMLIC;PUBLICLIC_CODPUBL;PACOTE"),
                           {Variant(n), okPubl ? Variant(publ) : Variant(), Variant(qint64(pacote))});
}

bool TModuloGerador::Localizar_Controle(const QString& numlic, int pacote)
{
    return Localizar_No_Controle(numlic, nullptr, pacote);
}

bool TModuloGerador::Localizar_Controle(const QString& numlic, const QString& codpubl, int pacote)
{
    return Localizar_No_Controle(numlic, &codpubl, pacote);
}

void TModuloGerador::Marcar_Controle()
{
    QControleEdital.Edit();
    QControleEdital.FieldByName(QStringLiteral("REG_10")).setAsString(QStringLiteral("S"));
    QControleEdital.Post();
}

void TModuloGerador::Verificar_Processos_Nao_Gerados(int pacote)
{
    Verificar_Processos_Nao_Gerados(pacote, QStringLiteral("PROCESSO NÃO RELACIONADO NO REGISTRO 10"),
                                    QStringLiteral("VERIFICAR PARÂMETROS UTILIZADOS OU CONTATAR SUPORTE"), false);
}

void TModuloGerador::Verificar_Processos_Nao_Gerados(int pacote, const QString& legenda, const QString& resolver,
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

QString TModuloGerador::Tipo_Cadastro_Edital(bool comAnulacao)
{
    const auto campo = [&](const char* nome) -> TField& {
        return QControleEdital.FieldByName(QLatin1StringView(nome));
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
    if (TModuloGeradorEdital_::Comeca(campo("REENVIOU").AsString(), u'2')) {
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

QString TModuloGerador::Tipo_Cadastro_Edital_Linha(const QString& doProcesso, bool reenvio)
{
    if (!Controle_Edital_Antigo())
        return Tipo_Cadastro_Edital();
    QString tipo = doProcesso.trimmed();
    if (reenvio
        && QControleEdital.FieldByName(QStringLiteral("REENVIO_PRIMEIRO_PCTE")).AsString().trimmed().toUpper()
               == QLatin1String("S"))
        tipo = QStringLiteral("1");
    if (FForcarTipoCadastroEdital == 1 || FForcarTipoCadastroEdital == 2)
        tipo = QString::number(FForcarTipoCadastroEdital);
    return tipo;
}

TModuloGerador::TResponsavelEdital TModuloGerador::Responsavel_Edital(const QString& orgao, const QString& unidade,
                                                                const QString& exercicio,
                                                                bool semExercicioDaEntidade) const
{
    TResponsavelEdital r = Responsavel_Licitacao(orgao, unidade, exercicio, semExercicioDaEntidade);
    if (Consorcio()) {
        r.orgao = CodigoSicom;
        r.unidadeConsorcio = r.unidade;
        r.unidade.clear();
    }
    return r;
}

TModuloGerador::TResponsavelEdital TModuloGerador::Responsavel_Licitacao(const QString& orgao, const QString& unidade,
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
    return {completa(orgao, "ORGAO_RESPLIC", CodOrgao_Resplic), completa(unidade, "UNID_RESPLIC", CodUnid_Resplic),
            QString()};
}

QString TModuloGerador::SQL_Regra_Carona_Desde(int desde)
{
    const QString ano = QStringLiteral("CAST(NULLIF(TRIM(CL.ANO), '') AS INTEGER)");
    return QStringLiteral(" ((COALESCE(NULLIF(TRIM(CL.CARONA), ''), 'N') = 'N' AND %1 < %2) OR %1 >= %2) ")
        .arg(ano, QString::number(desde));
}

QString TModuloGerador::SQL_Modalidade_Licitacao(bool noInicio)
{
    const QString inicio = noInicio ? QString() : QStringLiteral("%");
    return QStringLiteral(" (ML.DESCMODLEI LIKE '%TOMADA%' OR ML.DESCMODLEI LIKE '%CONVITE%' "
                          "OR ML.DESCMODLEI LIKE '%CONCORRÊNCIA%' OR ML.DESCMODLEI LIKE '%1LEIL%' "
                          "OR ML.DESCMODLEI LIKE '%1PREGÃO%' OR ML.DESCMODLEI LIKE '%CONCURSO%') "
                          "AND ML.DESCMODLEI NOT LIKE '%DISPENSA%' ")
        .arg(inicio);
}

QString TModuloGerador::SQL_Codigo_Modalidade()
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

void TModuloGerador::GeraEDITAL_REGLIC_Documentos(const QString& Chave)
{
    // Each norm is exported once per file.
    if (m_ultimaNormaArt20 && *m_ultimaNormaArt20 == Chave)
        return;
    m_ultimaNormaArt20 = Chave;
    // The client base's first stored regulation with contents, whatever its
    // process: the regulation is the entity's, not a process's.
    QAnexos.Close();
    QAnexos.setCommandText(QStringLiteral("SELECT FIRST 1 A.ARQDIGITAL, A.TPARQDIGITAL FROM DOCUMENTOS_RTF A "
                                          "WHERE A.TIPO = 888 AND A.ARQDIGITAL IS NOT NULL ")
                           + SQL_Da_Base(QStringLiteral("A")) + QStringLiteral(" ORDER BY A.PK_DOCUMENTOS_RTF"));
    QAnexos.Open();
    QAnexos.First();
    const bool achou = !QAnexos.IsEmpty();
    // The body's place of the name holds the entity's court code (three
    // digits for a consortium), the unit's the exercise.
    if (achou)
        Salvar_Documento(QStringLiteral("REGULAMENTACAO_ART20_") + Prefixo_Documento(CodigoSicom, AnoAtu),
                         QAnexos.FieldByName(QStringLiteral("TPARQDIGITAL")).AsString(),
                         QAnexos.FieldByName(QStringLiteral("ARQDIGITAL")).AsBytes());
    QAnexos.Close();
    if (!achou)
        Gravar_Log({QStringLiteral("(DOCUMENTO) REGULAMENTAÇÃO DO ART. 20 "), QStringLiteral("NÃO INFORMADO."),
                    QStringLiteral("INFORMAR EM MÓDULO GERADOR CSV >> CONFIGURAÇÕES >> ENTIDADES"), false});
}

// ---- documents

namespace TModuloGeradorDocumentos_ {

// A process's stored documents with content, of the purchasing module's
// models; the kind and the order follow.
const char* const kDocumentosProcesso = "SELECT A.NUMLIC, A.ARQDIGITAL, A.TPARQDIGITAL, B.CODIGO_TCE, A.DATADOC "
                                        "FROM DOCUMENTOS_RTF A JOIN MODELO_RTF B ON B.CODIGO = A.TIPO "
                                        "WHERE COALESCE(NULLIF(TRIM(B.CONTROLE), ''), 'LICITACAO') = 'LICITACAO' "
                                        "AND A.ARQDIGITAL IS NOT NULL AND A.NUMLIC = :NUMLIC ";

// The database's texts become one plain file name: no separator, no drive,
// no control character, so the document cannot land outside the folder.
QString Nome_Seguro(const QString& nome)
{
    QString r;
    r.reserve(nome.size());
    for (const QChar c : nome) {
        if (c == u'/' || c == u'\\' || c == u':' || c.unicode() < 0x20 || c == u'*' || c == u'?' || c == u'"'
            || c == u'<' || c == u'>' || c == u'|')
            r += u'_';
        else
            r += c;
    }
    if (r.isEmpty() || r == QLatin1String(".") || r == QLatin1String(".."))
        r = QStringLiteral("_");
    return r;
}

} // namespace TModuloGeradorDocumentos_

QString TModuloGerador::Prefixo_Documento(const QString& orgao, const QString& unidade,
                                       const QString& unidadeConsorcio) const
{
    if (!Consorcio())
        return codMunicipio + QLatin1Char('_') + orgao + QLatin1Char('_') + unidade;
    bool numero = false;
    const int codigo = CodigoSicom.trimmed().toInt(&numero);
    const QString entidade = numero ? QStringLiteral("%1").arg(codigo, 3, 10, QLatin1Char('0')) : CodigoSicom.trimmed();
    return codMunicipio + QLatin1Char('_') + entidade + QLatin1Char('_')
           + (unidade.isEmpty() ? unidadeConsorcio : unidade);
}

bool TModuloGerador::Salvar_Documento(const QString& nome, const QString& extensao, const QByteArray& conteudo)
{
    if (conteudo.isNull())
        return false;
    // A log-only run leaves no trace outside its log.
    if (Apenas_Log)
        return true;
    const QString arquivo = TModuloGeradorDocumentos_::Nome_Seguro(nome + QLatin1Char('.') + extensao.trimmed());
    const QString caminho = QDir(PathDOCS).filePath(arquivo);
    if (QFileInfo(caminho).absolutePath() != QFileInfo(PathDOCS + QStringLiteral("x")).absolutePath())
        throw Exception(QStringLiteral("Nome de documento inválido: ") + arquivo);
    if (QFile::exists(caminho) && !QFile::remove(caminho))
        throw Exception(QStringLiteral("Não foi possível apagar o arquivo ") + caminho);
    QFile f(caminho);
    if (!f.open(QIODevice::WriteOnly) || f.write(conteudo) != conteudo.size() || !f.flush())
        throw Exception(QStringLiteral("Não foi possível gravar o arquivo ") + caminho + QStringLiteral(": ")
                        + f.errorString());
    f.close();
    Registrar_Documento(caminho);
    return true;
}

bool TModuloGerador::Abrir_Documento_Processo(const QString& numlic, int kind, const QDate& data)
{
    return Abrir_Documento_Processo(QAnexos, numlic, kind, data);
}

bool TModuloGerador::Abrir_Documento_Processo(TClientDataSet& cds, const QString& numlic, int kind,
                                           const QDate& data)
{
    TValores valores{{QStringLiteral("NUMLIC"), Variant(numlic.trimmed().toLongLong())},
                     {QStringLiteral("KIND"), Variant(qint64(kind))}};
    if (data.isValid())
        valores.emplace_back(QStringLiteral("DATADOC"), Variant(data));
    Abrir_Medida(cds,
                 QLatin1String(TModuloGeradorDocumentos_::kDocumentosProcesso)
                     + QStringLiteral("AND B.CODIGO_TCE = :KIND ")
                     + (data.isValid() ? QStringLiteral("AND A.DATADOC = :DATADOC ") : QString())
                     + SQL_Da_Base(QStringLiteral("A")) + QStringLiteral(" ORDER BY A.PK_DOCUMENTOS_RTF"),
                 valores);
    return !cds.IsEmpty();
}

bool TModuloGerador::Abrir_Documentos_Processo(const QString& numlic, const std::vector<int>& kinds)
{
    QString lista;
    TValores valores{{QStringLiteral("NUMLIC"), Variant(numlic.trimmed().toLongLong())}};
    for (size_t i = 0; i < kinds.size(); ++i) {
        const QString nome = QStringLiteral("KIND") + QString::number(i);
        lista += (i == 0 ? QStringLiteral(":") : QStringLiteral(", :")) + nome;
        valores.emplace_back(nome, Variant(qint64(kinds[i])));
    }
    Abrir_Medida(QAnexos,
                 QLatin1String(TModuloGeradorDocumentos_::kDocumentosProcesso) + QStringLiteral("AND B.CODIGO_TCE IN (")
                     + lista + QStringLiteral(") ") + SQL_Da_Base(QStringLiteral("A"))
                     + QStringLiteral(" ORDER BY B.CODIGO_TCE, A.PK_DOCUMENTOS_RTF"),
                 valores);
    return !QAnexos.IsEmpty();
}

bool TModuloGerador::Localizar_Documento(int kind)
{
    return QAnexos.Active() && QAnexos.Locate(QStringLiteral("CODIGO_TCE"), Variant(qint64(kind)));
}

QString TModuloGerador::Nome_Documento_Medicao(const QString& prefixo, const QString& codigoSicom, const QString& codObra,
                                            const QString& tipoMedicao, const QString& seqMedicao,
                                            const QString& extensao)
{
    return prefixo + codigoSicom + QLatin1Char('_') + codObra.left(20) + QLatin1Char('_') + tipoMedicao
           + QLatin1Char('_') + seqMedicao + QLatin1Char('.') + extensao;
}

void TModuloGerador::Salvar_Documento_Medicao(const QString& nome, const QByteArray* stream, const TField* blob)
{
    QByteArray conteudo;
    if (blob && !blob->IsNull())
        conteudo = blob->AsBytes();
    else if (stream)
        conteudo = *stream;
    // No bytes, no document (a null text is what Salvar_Documento leaves).
    if (conteudo.isEmpty())
        return;
    const qsizetype ponto = nome.lastIndexOf(QLatin1Char('.'));
    Salvar_Documento(nome.left(ponto), nome.mid(ponto + 1), conteudo);
}

void TModuloGerador::GeraEDITAL_JULGLIC_Documentos(const QString& numlic, const QString& orgao,
                                                   const QString& unidade, const QString& exercicio,
                                                   const QString& processo, const QString& processoKwim,
                                                   const QString& unidadeConsorcio)
{
    const QString onde = QStringLiteral("INFORMAR EM MÓDULO COMPRAS >> LICITAÇÕES >> LICITAÇÕES - DOCUMENTOS "
                                        "PERSONALIZADOS >> IMPRIMIR DOCUMENTOS PARA LICITAÇÃO");
    const QString descricao = QStringLiteral("NÃO INFORMADO. PROCESSO: ") + processoKwim;
    if (!Abrir_Documento_Processo(numlic, 9)) {
        Gravar_Log({QStringLiteral("(DOCUMENTO) Ata de Julgamento "), descricao, onde, false});
        return;
    }
    if (!Salvar_Documento(QStringLiteral("ATA_JULGAMENTO_") + Prefixo_Documento(orgao, unidade, unidadeConsorcio)
                              + QLatin1Char('_') + exercicio + QLatin1Char('_') + processo,
                          QAnexos.FieldByName(QStringLiteral("TPARQDIGITAL")).AsString(),
                          QAnexos.FieldByName(QStringLiteral("ARQDIGITAL")).AsBytes()))
        Gravar_Log({QStringLiteral("(DOCUMENTO) Ata de Julgamento"), descricao, onde, false});
}
