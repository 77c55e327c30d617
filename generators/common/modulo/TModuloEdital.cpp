// What the procurement notices and the works packages share in every year
// that sends them: the submission control as the writers read it (package
// numbering, the counts that tell a writer whether anything is due, the
// submission's process list with its in-memory marks, the registration
// type).
#include "generators/common/modulo/TModuloEdital.h"

#include "core/FuncoesMensagens.h"
#include "core/FuncoesTexto.h"
#include "core/TDM.h"
#include "generators/common/motor/TLeituraConsistente.h"
#include "platform/base/Exception.h"
#include "platform/db/TFDConnection.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>


// Hooks the control list to its lookup maps: opening QControleEdital runs Indexar_Controle and
// closing it empties m_chavesControle, so Localizar_No_Controle never jumps to a record number
// taken from an earlier list.
TModuloEdital::TModuloEdital(const TPerfilAno& perfil) : TModuloVerificacoes(perfil)
{
    registra_aux(controleEdital, QStringLiteral("QControleEdital"));
    QControleEdital.AfterOpen = [this](TDataSet&) { Indexar_Controle(); };
    QControleEdital.AfterClose = [this](TDataSet&) { m_chavesControle = {}; };
}

TModuloEdital::~TModuloEdital()
{
    // The list outlives the keys it would drop on closing.
    QControleEdital.AfterOpen = nullptr;
    // m_chavesControle is declared after controleEdital and so is destroyed before it; with the
    // handler still set, a close during the list's own destruction would write to a dead member.
    QControleEdital.AfterClose = nullptr;
}

namespace TModuloEdital_ {

// The aliases proc and rem are the ones Controle_Contado names for its columns and client base.
// The text ends in a blank because Conta appends the condition directly to it.
const char* const kJuncao = "FROM GAVRO_CTRL_PROCESSO proc "
                            "JOIN GAVRO_CTRL_REMESSA rem ON rem.PK_GAVRO_CTRL_REMESSA = proc.FK_GAVRO_CTRL_REMESSA "
                            "WHERE rem.NUMERO = :NUMERO AND rem.EMPRESA = :EMPRESA "
                            "AND UPPER(TRIM(rem.AMBIENTE)) = UPPER(TRIM(:AMBIENTE)) AND proc.ARQUIVO = :ARQUIVO ";

// The phase order of a control row (column %1): its first character, blank
// read as '1'.
const char* const kOrdem = "COALESCE(NULLIF(TRIM(%1), ''), '1') STARTING WITH '%2'";

// Blanks in front are ignored, and an empty text starts with nothing, so it gives false.
bool Comeca(const QString& texto, QChar c)
{
    return texto.trimmed().startsWith(c);
}

} // namespace TModuloEdital_

int TModuloEdital::Numero_Remessa() const { return Ler_Numero_Remessa(nroSeqRemessaMes); }

int TModuloEdital::Ler_Numero_Remessa(const QString& texto)
{
    // " 012 " is trimmed to three digits and gives 12, while "1234" fails on its length and gives
    // 0. "000" passes the test and still gives 0, the value for no submission. The length limit
    // also keeps toInt far from overflow.
    const QString t = texto.trimmed();
    if (t.isEmpty() || t.size() > 3 || Somente_Numeros(t) != t)
        return 0;
    return t.toInt();
}

// Works in two independent steps: the null reopening flags first, then the packages. Every update
// touches only rows still null, so a second call leaves earlier numbering as it is.
void TModuloEdital::Numerar_Pacotes_Processo()
{
    if (!DM)
        return;
    TFDConnection& c = DM->Conexao;
    // Inside the run's reading each numbering goes in a transaction of its
    // own, which a colleague's save neither refuses nor is refused by.
    const bool naLeitura = m_leitura && m_leitura->Propria();
    // Rows changed by all the statements together; it decides at the end whether the run's reading
    // has to be renewed to see them.
    qint64 mudadas = 0;
    const auto executa = [&](const QString& sql) {
        TFDQuery q;
        q.setConnection(&c);
        q.setSQL(sql);
        if (naLeitura)
            c.RunInOwnTransaction(Espera_Bloqueio, [&] { q.ExecSQL(); });
        else
            q.ExecSQL();
        mudadas += q.RowsAffected();
    };
    try {
        executa(QStringLiteral("UPDATE GAVRO_CTRL_PROCESSO SET REABERTURA_FASE = 'N' WHERE REABERTURA_FASE IS NULL"));
    } catch (const std::exception&) {
        // A failure here does not end the method: the user is told to update the table definitions
        // and the packages are still numbered below.
        Mostra_Mensagem(QStringLiteral("Atualizar as Definições de Tabela (TABDEF)"), mtInformation,
                        {mbOK});
    }
    try {
        // Looks for one row that any of the three updates could number, so that when none is due
        // no further update is sent.
        const Variant falta = c.ExecSQLScalar(QStringLiteral(
            "SELECT FIRST 1 PK_GAVRO_CTRL_PROCESSO FROM GAVRO_CTRL_PROCESSO WHERE PACOTE IS NULL "
            "AND (FASE_PACOTE CONTAINING 'PUBLICACAO' OR FASE_PACOTE CONTAINING 'JULGAMENTO' "
            "OR FASE_PACOTE CONTAINING 'HOMOLOGACAO')"));
        if (falta.isNull()) {
            // The flags filled above may have changed rows even though no package is due, so the
            // reading is renewed on this early way out too.
            if (naLeitura && mudadas > 0)
                m_leitura->Renovar();
            return;
        }
        // In this order: a text naming two phases takes the first one's package.
        executa(QStringLiteral(
            "UPDATE GAVRO_CTRL_PROCESSO SET PACOTE = 1 WHERE PACOTE IS NULL AND FASE_PACOTE CONTAINING 'PUBLICACAO'"));
        // A phase text holding both PUBLICACAO and JULGAMENTO already has package 1 by now, and
        // PACOTE IS NULL keeps this update from turning it into 2.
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
    // The packages' numbers the later readings count by.
    if (naLeitura && mudadas > 0)
        m_leitura->Renovar();
}

namespace TModuloEdital_ {

// The columns a count's condition names: the package and the phase order.
struct TColunasControle {
    // Both are column names with their alias, pasted into the SQL as text and not bound as
    // parameters, so they must fit the join they are used with.
    const char* pacote;
    const char* ordem;
};

// Package `pacote` for phase order 1, `pacoteOrdem2` for order 2.
QString Condicao_Ordem(const TColunasControle& c, int pacote, int pacoteOrdem2)
{
    const QString ordem = QLatin1String(c.ordem);
    // With pacote 2 and pacoteOrdem2 3, a row of blank order or one starting with '1' counts only
    // in package 2, and a row whose order starts with '2' only in package 3. Any other order
    // counts in neither. The outer parentheses keep the OR from escaping the conditions of the
    // join.
    return QStringLiteral("AND ((%1 AND %3 = %4) OR (%2 AND %3 = %5))")
        .arg(QLatin1String(kOrdem).arg(ordem, QStringLiteral("1")), QLatin1String(kOrdem).arg(ordem, QStringLiteral("2")),
             QLatin1String(c.pacote), QString::number(pacote), QString::number(pacoteOrdem2));
}

// Builds one count from the join of Controle_Contado, the caller's condition and the client base,
// and reduces it to yes or no. `condicao` is a plain function pointer, so the lambdas passed in
// cannot capture: a value they need goes into the SQL as a parameter and arrives through `extras`.
bool Conta(const TModuloEdital& dm, int numero, int empresa, const QString& arquivo, const QString& ambiente,
           QString (*condicao)(const TColunasControle&), const TModuloEdital::TValores& extras = {})
{
    // Asked through the virtual method, so a year that overrides it has its own control counted by
    // the same code.
    const TModuloEdital::TControleContado controle = dm.Controle_Contado();
    try {
        TFDQuery q;
        q.setConnection(&DM->Conexao);
        q.setSQL(QStringLiteral("SELECT COUNT(0) AS REGISTROS ") + QLatin1String(controle.juncao)
                 + condicao({controle.pacote, controle.ordem})
                 + TModuloEdital::SQL_Da_Base(QLatin1String(controle.base)));
        q.ParamByName(QStringLiteral("NUMERO")).setValue(Variant(qint64(numero)));
        q.ParamByName(QStringLiteral("EMPRESA")).setValue(Variant(qint64(empresa)));
        // Bound only when the join has the parameter; `ambiente` must therefore agree with the
        // text of `juncao`.
        if (controle.ambiente)
            q.ParamByName(QStringLiteral("AMBIENTE")).setValue(Variant(ambiente));
        q.ParamByName(QStringLiteral("ARQUIVO")).setValue(Variant(arquivo));
        for (const auto& [nome, valor] : extras)
            q.ParamByName(nome).setValue(valor);
        // Supplies the values for the condition that SQL_Da_Base added to the text above, so the
        // two calls belong together.
        TModuloEdital::Vincular_Base(q);
        q.Open();
        const bool tem = q.Fields()[0].AsLargeInt() > 0;
        q.Close();
        return tem;
    } catch (const std::exception&) {
        // Answering false here would make a writer skip records that may be due; true only costs
        // it a selection that may turn out empty.
        return true;
    }
}

} // namespace TModuloEdital_

bool TModuloEdital::Controle_Tem_Registros_Pacote(int Numero, int Empresa, int Pacote, const QString& Ambiente)
{
    return TModuloEdital_::Conta(
        *this, Numero, Empresa, QStringLiteral("EDITAL"), Ambiente,
        [](const TModuloEdital_::TColunasControle& c) {
            return QStringLiteral("AND %1 = :PACOTE").arg(QLatin1String(c.pacote));
        },
        {{QStringLiteral("PACOTE"), Variant(qint64(Pacote))}});
}

bool TModuloEdital::Controle_Tem_Registros(int Numero, int Empresa, const QString& Arquivo, const QString& Ambiente)
{
    // No condition is added, so a process of any package, or of none, is enough.
    return TModuloEdital_::Conta(*this, Numero, Empresa, Arquivo, Ambiente,
                                        [](const TModuloEdital_::TColunasControle&) { return QString(); });
}

bool TModuloEdital::Controle_Tem_Registros_Habilitacao(int Numero, int Empresa, const QString& Ambiente)
{
    return TModuloEdital_::Conta(*this, Numero, Empresa, QStringLiteral("EDITAL"), Ambiente,
                                        [](const TModuloEdital_::TColunasControle& c) {
                                            // Qualification is package 3 in the usual phase order
                                            // and package 2 when the row's order starts with '2'.
                                            return TModuloEdital_::Condicao_Ordem(c, 3, 2);
                                        });
}

bool TModuloEdital::Controle_Tem_Registros_Julgamento(int Numero, int Empresa, const QString& Ambiente)
{
    return TModuloEdital_::Conta(*this, Numero, Empresa, QStringLiteral("EDITAL"), Ambiente,
                                        [](const TModuloEdital_::TColunasControle& c) {
                                            // The mirror of the qualification count: judgement is
                                            // package 2 in the usual order and package 3 when the
                                            // order starts with '2'.
                                            return TModuloEdital_::Condicao_Ordem(c, 2, 3);
                                        });
}

TModuloEdital::TControleContado TModuloEdital::Controle_Contado() const
{
    // The five values describe one control together: the columns and the base alias exist only in
    // this join, and the last one says that it binds :AMBIENTE. An override has to replace them as
    // a set.
    return {TModuloEdital_::kJuncao, "proc.PACOTE", "proc.CADLIC_SEQUENCIAFASES_TCE", "rem", true};
}

void TModuloEdital::Abrir_Controle_Edital(const QString& arquivo)
{
    // Goes through the virtual overload with both options off, so a year's override is reached
    // from here as well.
    Abrir_Controle_Edital(arquivo, TControleAntigo{});
}

void TModuloEdital::Abrir_Controle_Edital(const QString& arquivo, const TControleAntigo&)
{
    // The casts give each row its own REG_10 and REG_11_COUNT, which no table holds. The order
    // matters beyond display: among rows with equal keys the first one is the one the lookups
    // find. A submission text that is no valid number is bound as 0.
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

void TModuloEdital::Indexar_Controle()
{
    // Emptied before the checks, so that leaving early keeps `feitas` false and the lookups fall
    // back to Locate.
    m_chavesControle = {};
    TClientDataSet& c = QControleEdital;
    const TField* numlic = c.FindField(QLatin1StringView("CADLIC_NUMLIC"));
    const TField* pacote = c.FindField(QLatin1StringView("PACOTE"));
    if (!numlic || !pacote || !isIntegerType(numlic->DataType()) || !isIntegerType(pacote->DataType()))
        return;
    const TField* publ = c.FindField(QLatin1StringView("PUBLICLIC_CODPUBL"));
    const bool comPublicacao = publ && isIntegerType(publ->DataType());
    for (c.First(); !c.Eof(); c.Next()) {
        // A row without process or package can be left out because the lookups always ask for both
        // as numbers.
        if (numlic->IsNull() || pacote->IsNull())
            continue;
        const qint64 n = numlic->AsLargeInt();
        const qint64 p = pacote->AsLargeInt();
        // try_emplace keeps the first entry: if rows 4 and 7 both hold process 120 and package 1,
        // the key stays on row 4, the one a scan from the top would meet first.
        m_chavesControle.porPacote.try_emplace({n, p}, c.RecNo());
        // A null publication is stored as no value, which keeps it apart from a publication whose
        // code is 0.
        if (comPublicacao)
            m_chavesControle.porPublicacao.try_emplace(
                {n, publ->IsNull() ? std::nullopt : std::optional<qint64>(publ->AsLargeInt()), p}, c.RecNo());
    }
    // The scan leaves the list at its end; whoever opened it expects to start on the first row.
    c.First();
    m_chavesControle.feitas = true;
    m_chavesControle.comPublicacao = comPublicacao;
}

namespace TModuloEdital_ {

// Leaves `linha` current as a successful Locate would: a row already current
// at an end of the list is left to Locate, which clears that end.
bool Posicionar(TClientDataSet& controle, int linha)
{
    // False does not mean that the row is missing, only that the caller has to let Locate do the
    // move.
    if (controle.RecNo() == linha && (controle.Eof() || controle.Bof()))
        return false;
    controle.setRecNo(linha);
    return true;
}

} // namespace TModuloEdital_

// The process's control row of the package; with a publication code (an
// empty one matches a row without publication) also of that notice. Found
// by the keys of the list while it is as it was opened, by a scan otherwise.
bool TModuloEdital::Localizar_No_Controle(const QString& numlic, const QString* codpubl, int pacote)
{
    TClientDataSet& controle = QControleEdital;
    if (!controle.Active())
        return false;
    bool ok = false;
    const qint64 n = numlic.trimmed().toLongLong(&ok);
    // A process code that is not an integer cannot match any row, so neither the maps nor Locate
    // are tried.
    if (!ok)
        return false;
    bool okPubl = false;
    // A null pointer means the publication is not part of the search. An empty or non-numeric text
    // is part of it, but leaves okPubl false and so searches for a row without publication.
    const qint64 publ = codpubl ? codpubl->trimmed().toLongLong(&okPubl) : 0;
    const TChavesControle& chaves = m_chavesControle;
    // The maps hold record numbers of the list as it was opened. A filter or another sort order
    // would make those numbers point to different rows, so either one sends the search to Locate.
    if (chaves.feitas && (!codpubl || chaves.comPublicacao) && !controle.Filtered()
        && controle.IndexFieldNames().isEmpty()) {
        int linha = 0;
        if (!codpubl) {
            const auto k = chaves.porPacote.find({n, qint64(pacote)});
            // The map covers every row with both keys filled, so a miss is final and needs no
            // scan.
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
        if (TModuloEdital_::Posicionar(controle, linha))
            return true;
    }
    if (!codpubl)
        return controle.Locate(QStringLiteral("CADLIC_NUMLIC;PACOTE"), {Variant(n), Variant(qint64(pacote))});
    return controle.Locate(QStringLiteral("CADLIC_NUMLIC;PUBLICLIC_CODPUBL;PACOTE"),
                           {Variant(n), okPubl ? Variant(publ) : Variant(), Variant(qint64(pacote))});
}

bool TModuloEdital::Localizar_Controle(const QString& numlic, int pacote)
{
    return Localizar_No_Controle(numlic, nullptr, pacote);
}

bool TModuloEdital::Localizar_Controle(const QString& numlic, const QString& codpubl, int pacote)
{
    return Localizar_No_Controle(numlic, &codpubl, pacote);
}

// Acts on whatever row is current, so a Localizar_Controle that returned true has to come first.
// Verificar_Processos_Nao_Gerados later reads the mark; the maps stay valid because no key column
// changes.
void TModuloEdital::Marcar_Controle()
{
    QControleEdital.Edit();
    QControleEdital.FieldByName(QStringLiteral("REG_10")).setAsString(QStringLiteral("S"));
    QControleEdital.Post();
}

void TModuloEdital::Verificar_Processos_Nao_Gerados(int pacote)
{
    Verificar_Processos_Nao_Gerados(pacote, QStringLiteral("PROCESSO NÃO RELACIONADO NO REGISTRO 10"),
                                    QStringLiteral("VERIFICAR PARÂMETROS UTILIZADOS OU CONTATAR SUPORTE"), false);
}

void TModuloEdital::Verificar_Processos_Nao_Gerados(int pacote, const QString& legenda, const QString& resolver,
                                                  bool semAnulados)
{
    if (!QControleEdital.Active())
        return;
    // Walks the whole list and leaves it at its end: the row a writer had located is no longer
    // current afterwards.
    for (QControleEdital.First(); !QControleEdital.Eof(); QControleEdital.Next()) {
        if ((pacote >= 0 && QControleEdital.FieldByName(QStringLiteral("PACOTE")).AsInteger() != pacote)
            || QControleEdital.FieldByName(QStringLiteral("REG_10")).AsString() == QLatin1String("S"))
            continue;
        // Without a list of annulled processes nothing is passed over, even when `semAnulados` is
        // set.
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

// The first case that applies decides: resent, reopened, rectified, annulled, and otherwise "1".
// It reads the current row of QControleEdital, which must be positioned beforehand.
QString TModuloEdital::Tipo_Cadastro_Edital(bool comAnulacao)
{
    const auto campo = [&](const char* nome) -> TField& {
        return QControleEdital.FieldByName(QLatin1StringView(nome));
    };
    // Equal date-times; an empty one reads as zero, so two empty ones agree.
    const auto mesmaData = [&] {
        const TField& a = campo("CADLIC_DTRETIF");
        const TField& b = campo("DATA_PACOTE");
        // With only one of the two dates empty they differ, whatever the other one holds.
        if (a.IsNull() || b.IsNull())
            return a.IsNull() && b.IsNull();
        return a.AsDateTime() == b.AsDateTime();
    };
    const QString tipoTce = campo("CADLIC_TIPOCADASTRO_TCE").AsString().trimmed();
    const bool retificou = campo("CADLIC_HOUVE_RETIF").AsString() == QLatin1String("S");
    QString tipo = QStringLiteral("1");
    if (TModuloEdital_::Comeca(campo("REENVIOU").AsString(), u'2')) {
        tipo = QStringLiteral("2");
    } else if (campo("REABERTURA_FASE").AsString().trimmed().toUpper() == QLatin1String("S")) {
        tipo = QStringLiteral("2");
    } else {
        const qint64 retificada = campo("REMESSA_RETIFICADA").AsLargeInt();
        // A row rectifying submission 5 inside submission 8, with HOUVE_RETIF 'S', equal dates and
        // court type '5', gives "5". If REMESSA_RETIFICADA were 8 as well, the test would fail and
        // only the annulment case could still change the type.
        if (retificada > 0 && retificada != campo("REMESSA_NUMERO").AsLargeInt() && retificou && mesmaData()
            && (tipoTce.startsWith(u'2') || tipoTce.startsWith(u'5'))) {
            tipo = tipoTce.startsWith(u'2') ? QStringLiteral("2") : QStringLiteral("5");
        } else if (comAnulacao && retificou && mesmaData() && tipoTce.startsWith(u'3')) {
            tipo = QStringLiteral("3");
            // A side effect that Verificar_Processos_Nao_Gerados relies on when it passes over
            // annulled processes; each call for such a row appends its code again.
            if (FProcLicAnuladoLista)
                FProcLicAnuladoLista->append(campo("CADLIC_NUMLIC").AsString());
        }
    }
    // Comes last and so replaces even a 3 or a 5; a process listed as annulled above stays in the
    // list all the same.
    if (FForcarTipoCadastroEdital == 1 || FForcarTipoCadastroEdital == 2)
        tipo = QString::number(FForcarTipoCadastroEdital);
    return tipo;
}

QString TModuloEdital::Tipo_Cadastro_Edital_Linha(const QString&, bool)
{
    // Ignores both arguments and asks without annulment, so this default never gives "3" unless an
    // override changes it.
    return Tipo_Cadastro_Edital();
}

TModuloEdital::TResponsavelEdital TModuloEdital::Responsavel_Edital(const QString& orgao, const QString& unidade,
                                                                const QString& exercicio,
                                                                bool semExercicioDaEntidade) const
{
    TResponsavelEdital r = Responsavel_Licitacao(orgao, unidade, exercicio, semExercicioDaEntidade);
    // The unit has to be copied to unidadeConsorcio before it is cleared. The body found by
    // Responsavel_Licitacao is discarded in favour of the entity's court code.
    if (Consorcio()) {
        r.orgao = CodigoSicom;
        r.unidadeConsorcio = r.unidade;
        r.unidade.clear();
    }
    return r;
}

TModuloEdital::TResponsavelEdital TModuloEdital::Responsavel_Licitacao(const QString& orgao, const QString& unidade,
                                                                   const QString& exercicio,
                                                                   bool semExercicioDaEntidade) const
{
    const QString ano = exercicio.trimmed();
    // Completes one value on its own, so the body may come from the process while the unit comes
    // from the entity.
    const auto completa = [&](const QString& valor, const char* coluna, const QString& daEntidade) {
        QString r = valor.trimmed();
        if (!r.isEmpty())
            return r;
        // The years are compared as texts, which orders them correctly while both have four
        // digits. For a process of 2022 in a run of 2024 the distance passed on is 2.
        if (!ano.isEmpty() && ano < AnoAtu)
            r = Valor_Base_Anterior(QString::fromLatin1(coluna), AnoAtu.toInt() - ano.toInt());
        // This year's value also fills in when the earlier exercise's database gave nothing. Only
        // a process without exercise, with `semExercicioDaEntidade` false, keeps the empty text.
        return r.isEmpty() && (semExercicioDaEntidade || !ano.isEmpty()) ? daEntidade : r;
    };
    return {completa(orgao, "ORGAO_RESPLIC", CodOrgao_Resplic), completa(unidade, "UNID_RESPLIC", CodUnid_Resplic),
            QString()};
}

QString TModuloEdital::SQL_Regra_Carona_Desde(int desde)
{
    const QString ano = QStringLiteral("CAST(NULLIF(TRIM(CL.ANO), '') AS INTEGER)");
    // With `desde` 2020, an adhesion of 2019 is left out, a 2019 process with CARONA 'N' or blank
    // stays, and everything of 2021 stays. A blank year becomes null, so neither comparison holds.
    // The outer parentheses let the text be joined to other conditions with AND.
    return QStringLiteral(" ((COALESCE(NULLIF(TRIM(CL.CARONA), ''), 'N') = 'N' AND %1 < %2) OR %1 >= %2) ")
        .arg(ano, QString::number(desde));
}

QString TModuloEdital::SQL_Modalidade_Licitacao(bool noInicio)
{
    // An empty prefix turns the pattern into 'LEIL%', which matches only at the start of the name;
    // the default '%LEIL%' matches anywhere. The other wildcards survive arg because no digit
    // follows their percent sign.
    const QString inicio = noInicio ? QString() : QStringLiteral("%");
    return QStringLiteral(" (ML.DESCMODLEI LIKE '%TOMADA%' OR ML.DESCMODLEI LIKE '%CONVITE%' "
                          "OR ML.DESCMODLEI LIKE '%CONCORRÊNCIA%' OR ML.DESCMODLEI LIKE '%1LEIL%' "
                          "OR ML.DESCMODLEI LIKE '%1PREGÃO%' OR ML.DESCMODLEI LIKE '%CONCURSO%') "
                          "AND ML.DESCMODLEI NOT LIKE '%DISPENSA%' ")
        .arg(inicio);
}

QString TModuloEdital::SQL_Codigo_Modalidade()
{
    // The first matching branch wins, so a name with both CONVITE and DISPENSA gives '1'. A PREGÃO
    // named neither PRESENCIAL nor ELETRÔNICO reaches the ELSE and gives '0', and LEIL counts only
    // at the start of the name.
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
