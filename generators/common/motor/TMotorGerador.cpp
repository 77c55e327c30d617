/*
 * Drives a generation run: opens each output file, checks and writes its lines, closes it and
 * lists it for the package. When the run has a folder of its own, files are written there, and
 * Efetivar_Arquivos_Execucao later renames them into the type's folder or
 * Descartar_Arquivos_Execucao drops them. Iniciar_Arquivos_Execucao comes before the files, since
 * it names that folder; for each file the order is Abrir_Arquivo, the lines, Fechar_Arquivo. The
 * log rows share NomeARQ, SeqLINHA and QtdErros with these steps. With Apenas_Log the checks still
 * run and log, but no output file is written.
 */
#include "generators/common/motor/TMotorGerador.h"

#include "core/Configuracao.h"
#include "core/Funcoes.h"
#include "generators/common/formato/TTituloLayout.h"
#include "generators/common/motor/TTravaCadcli.h"
#include "log/TdmLogErros.h"
#include "platform/base/Exception.h"
#include "platform/db/IFDRowSink.h"
#include "platform/db/TFDConnection.h"
#include "platform/db/TFDParams.h"
#include "platform/os/Relogio.h"
#include "platform/zip/TCompressaoEmFluxo.h"
#include "core/FuncoesMensagens.h"
#include "core/TDM.h"
#include "core/TextoConexao.h"
#include "platform/os/MotivoSistema.h"
#include "platform/os/TTravaArquivo.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <map>
#include <optional>
#include <sys/stat.h>
#include <utility>
#include <vector>

namespace TMotorGerador_ {
// Size of the Endereco field; Fechar_Arquivo compares the path with it first, so a longer path is
// left out instead of being stored in part.
constexpr int kLarguraEndereco = 100;

// The warning of a character left out of a line: the record type (the
// line's first field) and the field's number as the layouts count them.
TLinhaLog caractereFora(const QString& linha, TMotorGerador::TCaractereFora c)
{
    const qsizetype fimTipo = linha.indexOf(QLatin1Char(';'));
    const QString tipo = (fimTipo < 0 ? linha : linha.left(fimTipo)).trimmed();
    // One more than the semicolons before the character: in "10;01;JO?O" a bad character at index
    // 8 has two before it, so the row reads "(10) CAMPO 3". A line without a semicolon is all
    // record type, and its field is 1.
    const int campo = int(QStringView(linha).left(c.indice).count(u';')) + 1;
    return {QStringLiteral("(%1) CAMPO %2").arg(tipo).arg(campo),
            QStringLiteral("Caractere %1 fora do conjunto de caracteres do arquivo: não gravado.")
                .arg(TMotorGerador::Descricao_Caractere(linha, c)),
            QStringLiteral("Corrigir o texto no cadastro de onde o campo é lido (um texto gravado em outra "
                           "codificação, como UTF-8, traz tais caracteres) e gerar o arquivo novamente."),
            true};
}
} // namespace TMotorGerador_

TMotorGerador::TMotorGerador(const TPerfilAno& perfil)
    : TLogExecucao(perfil, static_cast<TPonteTela&>(*this)), m_perfil(perfil)
{
    registra_aux(aux, QStringLiteral("CdsAux"));
    CdsNomesArquivos.setName(QStringLiteral("CdsNomesArquivos"));
    CdsNomesArquivos.AddField(QStringLiteral("Endereco"), TFieldType::ftString, TMotorGerador_::kLarguraEndereco);
    CdsNomesArquivos.CreateDataSet();
}

TMotorGerador::~TMotorGerador() = default;

// Registers the dataset and its query as a pair, the query under the same name with a leading q:
// CdsAux goes with qCdsAux.
void TMotorGerador::registra_aux(TDataSetAux& d, const QString& nome)
{
    d.cds.setName(nome);
    registra(d.query, QStringLiteral("q") + nome);
    registra(d.cds, nome);
}

void TMotorGerador::Recriar_Nomes_Arquivos()
{
    CdsNomesArquivos.Close();
    CdsNomesArquivos.CreateDataSet();
}

void TMotorGerador::Iniciar_Arquivos_Execucao()
{
    // What an earlier run left deflated (a run that stopped before its
    // package) is not this run's.
    TCompressaoEmFluxo::Limpar();
    ArquivosExecucao.clear();
    DocumentosExecucao.clear();
    DocumentosRemovidos.clear();
    contadorDOCS = 0;
    TravaComprasGravada = QDate();
    RemessaPacote.clear();
    ControleRemessa.clear();
    InicioExecucao = QDateTime::currentDateTimeUtc();
    m_pastaExecucao.clear();
    m_usoPastas.clear();
    m_nomeados.clear();
    // An empty m_pastaExecucao is the switch the other methods test: files are then written
    // straight into the type's folder, and there is nothing to move or discard at the end.
    if (!EscritaDaExecucao)
        return;
    // The start to the millisecond and the process id together keep apart two processes of one
    // machine that start at the same moment. The closing slash is needed because the path methods
    // only join the parts.
    m_pastaExecucao = Prefixo_Pasta_Execucao() + InicioExecucao.toString(QStringLiteral("yyyyMMddhhmmsszzz"))
                      + QLatin1Char('_') + QString::number(QCoreApplication::applicationPid()) + QLatin1Char('/');
}

QString TMotorGerador::Pasta_Execucao() const
{
    return m_pastaExecucao.isEmpty() ? QString() : PathCSV + m_pastaExecucao;
}

// With PathCSV "out/" and the run folder "r1/", "A.CSV" gives "out/r1/A.CSV"; without a run folder
// it gives "out/A.CSV". PathCSV has to end in a slash, as nothing adds one here.
QString TMotorGerador::Caminho_Escrita(const QString& nome) const
{
    return (m_pastaExecucao.isEmpty() ? PathCSV : Pasta_Execucao()) + nome;
}

QString TMotorGerador::Pasta_Documentos_Execucao() const
{
    return m_pastaExecucao.isEmpty() || PathDOCS.isEmpty() ? QString() : PathDOCS + m_pastaExecucao;
}

// With PathDOCS empty the bare name comes back, even during a run that has its own folder for the
// files.
QString TMotorGerador::Caminho_Documento(const QString& nome) const
{
    return (m_pastaExecucao.isEmpty() || PathDOCS.isEmpty() ? PathDOCS : Pasta_Documentos_Execucao()) + nome;
}

// An empty answer means no error, which is also what a run without a documents folder gets.
// Otherwise the text is the message for the user.
QString TMotorGerador::Preparar_Pasta_Documentos()
{
    const QString execucao = Pasta_Documentos_Execucao();
    if (execucao.isEmpty())
        return QString();
    // The outer folder comes first because Preparar_Pasta creates a single level.
    for (const QString& p : {PathDOCS, execucao})
        if (const QString erro = Preparar_Pasta(p); !erro.isEmpty())
            return erro;
    segurarPasta(execucao);
    return QString();
}

namespace TMotorGerador_ {

// The file beside a run's folder whose lock its run holds.
QString usoDaPasta(const QString& pasta)
{
    // cleanPath drops the closing slash, so "/out/r1/" gives "/out/r1.USO", beside the folder and
    // not inside it. Removing the folder thus leaves the lock file alone, and two spellings of one
    // folder give the same lock.
    return QDir::cleanPath(QFileInfo(pasta).absoluteFilePath()) + QStringLiteral(".USO");
}

// The file at `caminho` as the system tells files apart: device, inode and
// the time of its last change of name (an inode freed is soon reused).
std::optional<TMotorGerador::TIdentidade> identidade(const QString& caminho)
{
    struct stat s {};
    if (::stat(QFile::encodeName(caminho).constData(), &s) != 0)
        return std::nullopt;
    return TMotorGerador::TIdentidade{quint64(s.st_dev), quint64(s.st_ino),
                                      qint64(s.st_ctim.tv_sec) * 1000000000 + s.st_ctim.tv_nsec};
}

} // namespace TMotorGerador_

bool TMotorGerador::Nomeado_Pela_Execucao(const QString& caminho) const
{
    // Without a run folder the files were written in place and m_nomeados holds nothing, so the
    // answer is yes for whatever path is asked.
    if (m_pastaExecucao.isEmpty())
        return true;
    const auto i = m_nomeados.find(QFileInfo(caminho).absoluteFilePath());
    // A file that is gone has no identity, and one replaced since the move has another; both
    // compare as different and answer false.
    return i != m_nomeados.end() && TMotorGerador_::identidade(caminho) == i->second;
}

// Only EWOULDBLOCK, a lock held elsewhere, counts as in use. Any other failure to take the lock
// answers false, as a free folder does.
bool TMotorGerador::Pasta_Execucao_Em_Uso(const QString& pasta)
{
    int erro = 0;
    // Taken and let go at once when free: the file of a killed run goes too.
    return !TTravaArquivo::Obter(TMotorGerador_::usoDaPasta(pasta), erro) && erro == EWOULDBLOCK;
}

void TMotorGerador::segurarPasta(const QString& pasta)
{
    const QString uso = TMotorGerador_::usoDaPasta(pasta);
    // Abrir_Arquivo comes here for each file it opens in the run's folder, so a folder already
    // held is skipped and keeps its one lock.
    for (const auto& t : m_usoPastas)
        if (t->Caminho() == uso)
            return;
    int erro = 0;
    // Without it the folder is still the run's; another run may then take
    // it for a killed one's only once it stops changing.
    if (auto t = TTravaArquivo::Obter(uso, erro))
        m_usoPastas.push_back(std::move(t));
}

namespace TMotorGerador_ {

// The run's own folders: the files' and, when the type has another, the
// documents'; each with the folder its files take their names in.
std::vector<std::pair<QString, QString>> pastasDaExecucao(const QString& arquivos, const QString& destinoArquivos,
                                                          const QString& documentos, const QString& destinoDocumentos)
{
    std::vector<std::pair<QString, QString>> r;
    const auto junta = [&r](const QString& pasta, const QString& destino) {
        if (pasta.isEmpty())
            return;
        const QString p = QDir::cleanPath(QFileInfo(pasta).absoluteFilePath());
        // Files and documents may share one folder; it is listed once, or the callers would go
        // through it again after removing it.
        for (const auto& [q, d] : r)
            if (q == p)
                return;
        // The added "x" stands for a file name, so that absolutePath returns the destination
        // folder itself: "out/" becomes "out/x", whose folder is "out".
        r.emplace_back(p, QFileInfo(destino + QStringLiteral("x")).absolutePath());
    };
    junta(arquivos, destinoArquivos);
    junta(documentos, destinoDocumentos);
    return r;
}

} // namespace TMotorGerador_

// Works in a fixed order: the files are moved, the emptied folders removed, the older documents
// deleted, and the lists changed to the final paths last. A rename that fails throws at once;
// files already moved keep their final names, and the folder with the rest stays on disk, since it
// is removed only after its last file has moved.
void TMotorGerador::Efetivar_Arquivos_Execucao()
{
    // The package is made: whatever becomes of the names, the run's folders
    // are no longer in use. The period's hold stays until the post-run step
    // has ended (its loose files removed after its message).
    const auto solta = qScopeGuard([this] { m_usoPastas.clear(); });
    if (m_pastaExecucao.isEmpty())
        return;
    // Every file the run wrote there: its court files and what it wrote
    // beside them (a listing, its documents).
    std::map<QString, QString> movidos;
    for (const auto& [pasta, destino] : TMotorGerador_::pastasDaExecucao(Pasta_Execucao(), PathCSV,
                                                                         Pasta_Documentos_Execucao(), PathDOCS)) {
        for (const QFileInfo& f : QDir(pasta).entryInfoList(QDir::Files | QDir::Hidden, QDir::Name)) {
            const QString a = f.absoluteFilePath();
            const QString final = QDir(destino).absoluteFilePath(f.fileName());
            // rename replaces an older loose file of the name at once.
            if (std::rename(QFile::encodeName(a).constData(), QFile::encodeName(final).constData()) != 0) {
                // Kept before the message is built, because the calls that build it may change
                // errno.
                const int erro = errno;
                throw EInOutError(QStringLiteral("Não foi possível mover o arquivo %1 para %2: %3")
                                      .arg(QDir::toNativeSeparators(a), QDir::toNativeSeparators(final),
                                           Motivo_Sistema(erro)));
            }
            movidos[a] = final;
            // Read after the rename, which can itself change the time that is part of the
            // identity; a reading from before the move might not match when Nomeado_Pela_Execucao
            // asks.
            if (const auto id = TMotorGerador_::identidade(final))
                m_nomeados[QFileInfo(final).absoluteFilePath()] = *id;
        }
        QDir(pasta).removeRecursively();
    }
    // The older documents the run deleted, as the writers delete them
    // before saving, go only now, with the package.
    if (!PathDOCS.isEmpty())
        for (const QString& nome : DocumentosRemovidos) {
            const QString caminho = PathDOCS + nome;
            if (QFileInfo(caminho).isFile() && !QFile::remove(caminho))
                throw EInOutError(QStringLiteral("Não foi possível apagar o arquivo ") + caminho);
        }
    // Both lists were filled with paths inside the run's folders, which no longer exist. An entry
    // that was not moved, such as a file written elsewhere, keeps its path.
    for (QStringList* lista : {&ArquivosExecucao, &DocumentosExecucao})
        for (QString& a : *lista)
            if (const auto i = movidos.find(QFileInfo(a).absoluteFilePath()); i != movidos.end())
                a = i->second;
}

// Drops what the run wrote in its own folders and leaves the type's folder as it was: the names in
// DocumentosRemovidos are not deleted here, so the older documents stay. For a run without its own
// folder only the holds are let go.
void TMotorGerador::Descartar_Arquivos_Execucao()
{
    const auto solta = qScopeGuard([this] { m_usoPastas.clear(); });
    if (m_pastaExecucao.isEmpty())
        return;
    for (const auto& [pasta, destino] : TMotorGerador_::pastasDaExecucao(Pasta_Execucao(), PathCSV,
                                                                         Pasta_Documentos_Execucao(), PathDOCS)) {
        // Entries are matched by their folder, so both lists stop naming files that the next step
        // removes.
        for (QStringList* lista : {&ArquivosExecucao, &DocumentosExecucao})
            lista->removeIf([&pasta](const QString& a) { return QFileInfo(a).absolutePath() == pasta; });
        QDir(pasta).removeRecursively();
    }
}

// An empty answer lets the run go on, and any other text is the reason it cannot. An unknown type
// also answers empty, with no lock taken. mesAtu and AnoAtu must be set before the call, since the
// lock's name is made of them.
QString TMotorGerador::Reservar_Geracao(int tipo)
{
    // An earlier reservation is let go first, so one object holds at most one; if the new one
    // fails, none is left.
    Liberar_Geracao();
    const TTipoGeracaoAno* t = m_perfil.tipo(tipo);
    if (!t)
        return QString();
    // A package with {mes} in its name is made per month, so its lock carries the month:
    // ".EM_GERACAO_03_" and the year. Two months of such a type can then be generated at the same
    // time, while a type without {mes} has one lock for the year.
    const bool mensal = t->pacote.nome.contains(QLatin1String("{mes}"));
    // Beside the files it guards; hidden, never one of the run's.
    const QString caminho = Pasta_Saida(t->pacote.pasta) + QStringLiteral(".EM_GERACAO_")
                            + (mensal ? mesAtu + QLatin1Char('_') : QString()) + AnoAtu;
    int erro = 0;
    m_reservaGeracao = TTravaArquivo::Obter(caminho, erro);
    if (m_reservaGeracao)
        return QString();
    // Tells a lock file that could not be made, for lack of permission for instance, from one that
    // another station holds; only the second is worth waiting for.
    if (erro != EWOULDBLOCK)
        return QStringLiteral("Não foi possível criar o arquivo %1: %2")
            .arg(QDir::toNativeSeparators(caminho), Motivo_Sistema(erro));
    return (mensal ? QStringLiteral("O mês %1").arg(mesAtu) : QStringLiteral("O tipo %1").arg(t->nome))
           + QStringLiteral(" está sendo gerado em outra estação; aguarde o fim dessa geração.");
}

void TMotorGerador::Liberar_Geracao() { m_reservaGeracao.reset(); }

QString TMotorGerador::Aviso_Geracao_Sem_Trava() const
{
    // Speaks only when a reservation was obtained without being exclusive. With no reservation, or
    // an exclusive one, the text is empty.
    if (!m_reservaGeracao || m_reservaGeracao->Exclusiva())
        return QString();
    return QStringLiteral("A pasta %1 não aceita travas de arquivo: outra estação que gerar este período ao mesmo "
                          "tempo não será impedida, e uma geração pode misturar ou apagar os arquivos da outra. "
                          "Gere este período em uma estação de cada vez.")
        .arg(QDir::toNativeSeparators(QFileInfo(m_reservaGeracao->Caminho()).absolutePath()));
}

void TMotorGerador::Registrar_Documento(const QString& caminho)
{
    // Counts each call, while the list below takes a path once: a document registered twice gives
    // a count of 2 and one entry.
    ++contadorDOCS;
    const QString completo = QFileInfo(caminho).absoluteFilePath();
    if (!DocumentosExecucao.contains(completo))
        DocumentosExecucao.append(completo);
    // A document deleted earlier in the run and now written again must leave this list, or
    // Efetivar_Arquivos_Execucao would move the new file into place and then delete it.
    DocumentosRemovidos.removeAll(QFileInfo(caminho).fileName());
}

void TMotorGerador::Remover_Documento(const QString& nome)
{
    // A log-only run leaves no trace outside its log.
    if (Apenas_Log)
        return;
    // During a run only its own copy goes now; outside one, the folder's.
    const QString caminho = Caminho_Documento(nome);
    DocumentosExecucao.removeAll(QFileInfo(caminho).absoluteFilePath());
    if (QFileInfo(caminho).isFile() && !QFile::remove(caminho))
        throw EInOutError(QStringLiteral("Não foi possível apagar o arquivo ") + QDir(PathDOCS).filePath(nome));
    // Noted even when the run had no copy of its own, because the older file in PathDOCS still has
    // to go when the run's files take their names.
    if (!DocumentosRemovidos.contains(nome))
        DocumentosRemovidos.append(nome);
}

bool TMotorGerador::Algum_Arquivo_Marcado()
{
    QVariant contagem;
    Tela_CheckList(QStringLiteral("CONTAGEM"), tela.checkTXT, contagem);
    // The screen answers through contagem; if it leaves it unset, toInt gives 0 and the answer is
    // that nothing is marked.
    for (int i = 0; i < contagem.toInt(); ++i)
        if (Item_Marcado(tela.checkTXT, i))
            return true;
    return false;
}

QString TMotorGerador::Preparar_Pasta(const QString& pasta)
{
    const QString nome = QDir::toNativeSeparators(QDir::cleanPath(pasta));
    const QFileInfo info(QDir::cleanPath(pasta));
    if (info.exists() && !info.isDir())
        return QStringLiteral("Não foi possível criar a pasta %1: já existe um arquivo com esse nome.").arg(nome);
    // The system's reason, as a full disk's message gives it: a folder the
    // user may not write in, a name too long, a path through a file.
    if (!info.exists() && ::mkdir(QFile::encodeName(info.filePath()).constData(), 0777) != 0) {
        const int erro = errno;
        // Another station may create the folder between the test above and mkdir. EEXIST with a
        // folder in place is therefore success, while EEXIST with anything else there is an error.
        if (erro != EEXIST || !QFileInfo(info.filePath()).isDir())
            return QStringLiteral("Não foi possível criar a pasta %1: %2")
                .arg(nome, Motivo_Sistema(erro));
    }
    // Asked through a new QFileInfo, since info may still hold what it read before the folder was
    // created.
    if (!QFileInfo(info.filePath()).isWritable())
        return QStringLiteral("Sem permissão para gravar na pasta %1.").arg(nome);
    return QString();
}

// The file "Log de Erros" reads.
QString TMotorGerador::Arquivo_Log() { return TdmLogErros::ArquivoLog(); }

// Removes the earlier run's log and at once saves an empty one, so a run that stops early does not
// leave old rows to be read as its own. A log that cannot be removed stops the run here, before
// CdsLog is rebuilt.
void TMotorGerador::Iniciar_Log_Execucao()
{
    const QString arquivo = Arquivo_Log();
    if (QFile::exists(arquivo) && !QFile::remove(arquivo))
        throw EInOutError(QStringLiteral("Não foi possível apagar o arquivo ") + arquivo);
    Recriar();
    Salvar(arquivo);
}

// Copies the pattern and replaces each {part} by its value: "X_{mes}.ZIP" with mes as 03 gives
// "X_03.ZIP". A part without a value throws, so no package gets a name with a hole in it. Inserted
// values are not searched for braces, and if a name occurs twice in partes the first one counts.
QString TMotorGerador::Expandir_Nome(const QString& padrao, const TPartes& partes)
{
    QString nome;
    for (qsizetype i = 0; i < padrao.size();) {
        const qsizetype abre = padrao.indexOf(QLatin1Char('{'), i);
        const qsizetype fecha = abre < 0 ? -1 : padrao.indexOf(QLatin1Char('}'), abre);
        // Without a further complete pair of braces the rest is plain text: "A{mes" comes out
        // unchanged.
        if (fecha < 0) {
            nome += padrao.mid(i);
            break;
        }
        nome += padrao.mid(i, abre - i);
        const QString parte = padrao.mid(abre + 1, fecha - abre - 1);
        const auto achada = std::find_if(partes.begin(), partes.end(), [&](const auto& p) { return p.first == parte; });
        if (achada == partes.end())
            throw Exception(QStringLiteral("Parte do nome do pacote sem valor: {%1}").arg(parte));
        nome += achada->second;
        i = fecha + 1;
    }
    return nome;
}

// An unknown type changes nothing. PathDOCS and ArqZipDOCS are set only when the type has
// documents, and ArqZipDOCS not for a test package; otherwise both keep what they held before the
// call. A type without a test name uses its normal names in the test environment too.
void TMotorGerador::Definir_Pacote(int tipo, const TPartes& partes, bool ambienteTeste)
{
    const TTipoGeracaoAno* t = m_perfil.tipo(tipo);
    if (!t)
        return;
    const TPacoteTipo& p = t->pacote;
    PathCSV = Pasta_Saida(p.pasta);
    if (!p.pastaDocumentos.isEmpty())
        PathDOCS = Pasta_Saida(p.pastaDocumentos);
    // A test-environment package goes without its documents' package.
    const bool teste = ambienteTeste && !p.nomeTeste.isEmpty();
    ArqZIP = Expandir_Nome(teste ? p.nomeTeste : p.nome, partes);
    if (!p.nomeDocumentos.isEmpty() && !teste)
        ArqZipDOCS = Expandir_Nome(p.nomeDocumentos, partes);
}

void TMotorGerador::Travar_Compras(int tipo)
{
    TravaComprasGravada = QDate();
    if (Apenas_Log || mesAtu == QLatin1String("13") || !m_perfil.travas.comprasAntes.count(tipo))
        return;
    const QString texto = QString(m_perfil.travas.textoCompras).replace(QLatin1String("{data}"), DataFIM);
    const QDate data = QDate::fromString(DataFIM, QStringLiteral("dd.MM.yyyy"));
    // Without a database, or when DataFIM is not a dd.MM.yyyy date, no lock is written and the
    // user sees only the profile's text.
    if (!DM || !data.isValid()) {
        Mostra_Mensagem(texto, mtInformation, {mbOK});
        return;
    }
    QString mensagem;
    TMsgDlgType caixa = mtInformation;
    try {
        // Written before the files, so that purchases stay as the files say
        // while they are written; a later lock (a later month already sent)
        // is never moved back.
        const TTravaCadcli::TResultado r =
            TTravaCadcli::Gravar(DM->Conexao, TTravaCadcli::TColuna::Compras, data, -1, Espera_Bloqueio);
        // Stays a null date when no row was changed, so a set date means that this run itself
        // wrote a purchases lock.
        if (r.gravadas > 0)
            TravaComprasGravada = data;
        mensagem = r.Texto(texto, QStringLiteral("Trava das movimentações do Módulo Compras"), QStringLiteral("\r"));
    } catch (const std::exception& e) {
        // The run goes on without the purchases lock.
        mensagem = QStringLiteral("Não foi possível gravar a trava das movimentações do Módulo Compras: ")
                   + Texto_Falha_Banco(e);
        caixa = mtWarning;
    }
    Mostra_Mensagem(mensagem, caixa, {mbOK});
}

// Gives nothing both for a code that is not a number and for one without a row; a failing query
// throws instead. The connection is opened here if it is not open yet, so this can run before
// other database work.
std::optional<TMotorGerador::TEntidade> TMotorGerador::Buscar_Entidade(const QString& codigo,
                                                                        TOrgaoResponsavel orgao)
{
    bool numero = false;
    const int empresa = codigo.trimmed().toInt(&numero);
    if (!numero || !DM)
        return std::nullopt;
    if (!DM->Conexao.Connected())
        DM->Conexao.Open();
    TFDQuery q;
    q.setConnection(&DM->Conexao);
    // NULLIF with TRIM turns a blank CODIGO_ORG into null, so COALESCE falls back to ORGAO_RESPLIC
    // for blanks as well as for null.
    const QString colunaOrgao = orgao == TOrgaoResponsavel::CodigoOrgSenaoResplic
                                    ? QStringLiteral("COALESCE(NULLIF(TRIM(E.CODIGO_ORG), ''), E.ORGAO_RESPLIC)")
                                    : QStringLiteral("E.ORGAO_RESPLIC");
    // The unit is CODTCE when filled, else the two codes joined by a 0: ORGAO 02 and UNIDADE 05
    // give 02005. The left join still returns an entity that has no matching unit.
    q.setSQL(QStringLiteral("SELECT E.CGC, E.TIPO, E.NOME, E.CODAUDESP, E.COD_UNID, ") + colunaOrgao
             + QStringLiteral(" AS ORGAO_RESPLIC, "
                              "COALESCE(NULLIF(TRIM(U.CODTCE), ''), U.ORGAO || '0' || U.UNIDADE) AS UNID_RESPLIC "
                              "FROM TABEMPRESA E LEFT JOIN TABUNIDADE U ON U.CODLO = E.UNID_RESPLIC AND U.DB = E.DB "
                              "WHERE E.EMPRESA = :EMPRESA")
             + Filtro_DB(QStringLiteral("E"), QStringLiteral("AND")));
    q.ParamByName(QStringLiteral("EMPRESA")).setAsInteger(empresa);
    q.Open();
    if (q.IsEmpty())
        return std::nullopt;
    TEntidade e;
    e.nome = q.FieldByName(QStringLiteral("NOME")).AsString();
    e.codigoSicom = Codigo_Sicom(q.FieldByName(QStringLiteral("CODAUDESP")).AsString());
    e.orgaoResplic = q.FieldByName(QStringLiteral("ORGAO_RESPLIC")).AsString();
    e.unidResplic = q.FieldByName(QStringLiteral("UNID_RESPLIC")).AsString();
    e.tipo = q.FieldByName(QStringLiteral("TIPO")).AsInteger();
    e.cgc = q.FieldByName(QStringLiteral("CGC")).AsString();
    return e;
}

// Takes out every space, inner ones too, and pads to two digits: "5" gives "05", "1 2 3" gives
// "123" and an empty text gives "00".
QString TMotorGerador::Codigo_Sicom(const QString& codaudesp)
{
    QString codigo = codaudesp;
    codigo.remove(QLatin1Char(' '));
    return codigo.size() < 2 ? codigo.rightJustified(2, QLatin1Char('0')) : codigo;
}

// Takes the first two characters as they stand, so "03 - X" gives "03". With a blank text only the
// types in mesDeHoje get today's month; for the others mesAtu keeps its value.
void TMotorGerador::Definir_Mes(int tipo, const QString& textoMes)
{
    if (!textoMes.trimmed().isEmpty())
        mesAtu = textoMes.left(2);
    else if (m_perfil.validacoes.mesDeHoje.count(tipo))
        mesAtu = Relogio::hoje().toString(QStringLiteral("MM"));
}

void TMotorGerador::Escrever_Tipo(int tipo, const TEscreveLinha& escreve)
{
    const TTipoGeracaoAno* t = m_perfil.tipo(tipo);
    if (!t)
        return;
    // The writers run in the profile's order. One for which the callback answers false gets a log
    // row in place of its file, and the loop goes on.
    for (const TEscritorAno& e : t->escritores)
        if (!Escrever_Linha(e, escreve))
            Arquivo_Indisponivel(e.titulo);
}

bool TMotorGerador::Escrever_Linha(const TEscritorAno& linha, const TEscreveLinha& escreve)
{
    // A writer that throws leaves no title for the next one.
    struct Titulo {
        QString& emCurso;
        // exchange sets the new title and hands back the old one, which the destructor restores on
        // return or throw. A call inside another thus ends with the outer title in place.
        QString anterior;
        ~Titulo() { emCurso = anterior; }
    } titulo{m_tituloEscritor, std::exchange(m_tituloEscritor, linha.titulo)};
    return escreve(linha);
}

void TMotorGerador::Arquivo_Indisponivel(const QString& titulo)
{
    const TTituloLayout t(titulo);
    if (Fechar || !Arquivo_Selecionado(t.Item()))
        return;
    NomeARQ = t.CodigoArquivo();
    SeqLINHA = 0;
    Gravar_Log({titulo, QStringLiteral("Arquivo ainda não disponível neste módulo."), QString(), false});
}

// On false the caller must write nothing: the run is being stopped or the file is not marked.
// Apenas_Log answers true although no file is opened, so that the writer still runs and its checks
// reach the log.
bool TMotorGerador::Abrir_Arquivo(const QString& titulo)
{
    tempoInicio = Relogio::agora();
    TituloARQ = titulo;
    const TTituloLayout t(titulo);
    NomeARQ = t.CodigoArquivo();
    if (medidor)
        medidor->Arquivo_Aberto(NomeARQ);
    if (Fechar)
        return false;
    if (!PathCSV.isEmpty()) {
        if (const QString erro = Preparar_Pasta(PathCSV); !erro.isEmpty())
            throw EInOutError(erro);
    }
    if (!Arquivo_Selecionado(t.Item()))
        return false;
    // Cleared before the first line, since the rows and the closing step read them: what is left
    // in them at Fechar_Arquivo belongs to this file alone.
    TipoERRO.clear();
    QtdErros = 0;
    SeqLINHA = 1;
    Arq = NomeARQ + QStringLiteral(".CSV");
    Atualizar_Progresso(tela.progTotal, -99, -99, true);
    if (Apenas_Log)
        return true;
    Iniciar_Item_Lista(Arq, ArqZIP);
    const TMedicao medicao(medidor, IMedidorFases::TFase::Gravacao);
    if (!m_pastaExecucao.isEmpty()) {
        // Relies on PathCSV having been prepared above, because the run's folder lies inside it
        // and one call creates one level.
        if (const QString erro = Preparar_Pasta(Pasta_Execucao()); !erro.isEmpty())
            throw EInOutError(erro);
        segurarPasta(Pasta_Execucao());
    }
    // Its messages name the file where the user finds it, not the run's folder.
    m_arquivo.Abrir(Caminho_Escrita(Arq), m_perfil.codificacao == TCodificacaoSaida::AnsiEntaoIso88591,
                    PathCSV + Arq);
    return true;
}

bool TMotorGerador::Arquivo_Selecionado(const QString& numero)
{
    DescrARQ.clear();
    QVariant contagem;
    Tela_CheckList(QStringLiteral("CONTAGEM"), tela.checkTXT, contagem);
    // Only the first four characters of the number and of the item's text are compared, so the
    // rest of the item can be any description.
    const QString chave = numero.left(4);
    // Counts in a member because the PEGA_TEXTO call carries no index of its own. After a match it
    // stays on the item found; after a failed search it equals the number of items.
    for (indiceCheckList = 0; indiceCheckList < contagem.toInt(); ++indiceCheckList) {
        QVariant texto;
        Tela_CheckList(QStringLiteral("PEGA_TEXTO"), tela.checkTXT, texto);
        if (texto.toString().left(4) == chave) {
            DescrARQ = texto.toString();
            return Item_Marcado(tela.checkTXT, indiceCheckList);
        }
    }
    Mostra_Mensagem(QStringLiteral("Arquivo não Listado. Nome: ") + NomeARQ + QStringLiteral(" (") + numero
                        + QStringLiteral(")"),
                    mtWarning, {mbOK});
    return false;
}

// The screen lines of a writer's query.
void TMotorGerador::Mostrar_Consulta(const QString& sql)
{
    Tela_Label(QStringLiteral("TEXTO"), tela.lblRegAtual, QStringLiteral("Gerando Registro ") + DescrARQ);
    Tela_Memo(QStringLiteral("INSERE_LINHA"), tela.Memo1, QStringLiteral(" "));
    Tela_Memo(QStringLiteral("INSERE_LINHA"), tela.Memo1,
              QStringLiteral("-- ############ ") + NomeARQ.toUpper() + QStringLiteral(" ############"));
    Tela_Memo(QStringLiteral("INSERE_LINHA"), tela.Memo1, QStringLiteral(" "));
    Tela_Memo(QStringLiteral("INSERE_LINHA"), tela.Memo1, sql);
}

void TMotorGerador::Abrir_Consulta(const QString& sql, IFDRowSink& linhas, const TValores& valores)
{
    Mostrar_Consulta(sql);
    {
        // The block ends this measurement before Processar_Mensagens, so the time spent on window
        // messages is not counted as fetching.
        const TMedicao medicao(medidor, IMedidorFases::TFase::Busca);
        // Reported with Busca already entered; TMedidorFases::Consulta skips that phase and finds
        // the one the query was opened from.
        if (medidor)
            medidor->Consulta(NomeARQ, sql, valores);
        Conexao()->Open(
            sql,
            [&valores](TFDParams& params) {
                for (const auto& [nome, valor] : valores)
                    params.ParamByName(nome).SetValue(valor);
            },
            linhas);
    }
    Processar_Mensagens();
}

void TMotorGerador::Abrir_Consulta(const QString& sql, TClientDataSet& cds, const TValores& valores)
{
    Mostrar_Consulta(sql);
    cds.Close();
    // The dataset is reused between queries: a filter left from the last one would hide rows of
    // the new one, and an index could name fields it does not have.
    cds.setFilter(QString());
    cds.setFiltered(false);
    cds.setIndexFieldNames(QString());
    Abrir_Medida(cds, sql, valores);
    Processar_Mensagens();
}

void TMotorGerador::Abrir_Medida(TClientDataSet& cds, const QString& sql, const TValores& valores)
{
    cds.Close();
    cds.setCommandText(sql);
    for (const auto& [nome, valor] : valores)
        cds.Params().ParamByName(nome).setValue(valor);
    // Starts after the values are bound, so that Busca counts the opening and the move to the
    // first row only.
    const TMedicao medicao(medidor, IMedidorFases::TFase::Busca);
    if (medidor)
        medidor->Consulta(NomeARQ, sql, valores);
    cds.Open();
    cds.First();
}

void TMotorGerador::Proximo_Registro()
{
    // Steps CdsAux and no other dataset, so this serves only loops that read from it.
    CdsAux.Next();
    Atualizar_Progresso(tela.progParcial, -99, -99, true);
    Processar_Mensagens();
}

TMotorGerador::TCaractereFora TMotorGerador::Caractere_Fora(QStringView texto, qsizetype de)
{
    const qsizetype n = texto.size();
    // Plain letters first: nearly every line is made of them.
    for (qsizetype i = TArquivoCSV::Primeiro_Nao_Ascii(texto, de); i < n; ++i) {
        const QChar c = texto[i];
        if (c.unicode() < 0x80 || TArquivoCSV::Caractere_Gravavel(c.unicode()))
            continue;
        // A surrogate pair counts as one character of size 2, so both halves are left out
        // together; a lone half has size 1. When nothing is found the default value is returned,
        // whose indice the callers expect to be below 0.
        return {i, c.isHighSurrogate() && i + 1 < n && texto[i + 1].isLowSurrogate() ? 2 : 1};
    }
    return {};
}

// Needs a character that was found, as indice is used without a test. The code has at least four
// hex digits: 0x81 gives U+0081, and a pair may give five, such as U+1F600.
QString TMotorGerador::Descricao_Caractere(QStringView texto, TCaractereFora c)
{
    const char32_t codigo = c.tamanho == 2 ? QChar::surrogateToUcs4(texto[c.indice], texto[c.indice + 1])
                                           : char32_t(texto[c.indice].unicode());
    const QString unicode = QStringLiteral("U+%1").arg(QString::number(uint(codigo), 16).toUpper(), 4, QLatin1Char('0'));
    // A control or a broken surrogate is shown by its code alone.
    if (c.tamanho == 2 || QChar::isPrint(codigo))
        return QStringLiteral("\"%1\" (%2)").arg(texto.mid(c.indice, c.tamanho), unicode);
    return QStringLiteral("de controle %1").arg(unicode);
}

QString TMotorGerador::semCaracteresFora(const QString& linha)
{
    TCaractereFora c = Caractere_Fora(linha);
    if (c.indice < 0)
        return linha;
    QString r;
    r.reserve(linha.size());
    qsizetype de = 0;
    // With one bad character at index 2 of "AB?CD", "AB" is copied, the row logged and de set to
    // 3; the search then finds nothing and "CD" is added after the loop. The row gets the original
    // line, so field numbers do not depend on what was already left out.
    for (; c.indice >= 0; c = Caractere_Fora(linha, de)) {
        r.append(QStringView(linha).mid(de, c.indice - de));
        Gravar_Log(TMotorGerador_::caractereFora(linha, c));
        de = c.indice + c.tamanho;
    }
    r.append(QStringView(linha).mid(de));
    return r;
}

void TMotorGerador::Gravar_Linha(const QString& linha, bool fimLinha)
{
    // A line the file takes whole is written as it is, without a copy.
    QString limpa;
    // gravavel refers to linha or to limpa, which is declared outside so that it lives as long as
    // the reference. The check comes before the Apenas_Log test, so a log-only run records the
    // same warnings.
    const QString& gravavel = Caractere_Fora(linha).indice < 0 ? linha : (limpa = semCaracteresFora(linha));
    if (Apenas_Log)
        return;
    const TMedicao medicao(medidor, IMedidorFases::TFase::Gravacao);
    m_arquivo.GravarLinha(gravavel, fimLinha);
    // Moves on only after the line is written, so the warnings logged for it above carry its own
    // number.
    ++SeqLINHA;
}

void TMotorGerador::Gravar_Somente_Vazio(const QString& titulo)
{
    if (!Abrir_Arquivo(titulo))
        return;
    Contador = 0;
    Gravar_Arquivo_Vazio();
    Fechar_Arquivo();
}

void TMotorGerador::Gravar_Arquivo_Vazio()
{
    if (Apenas_Log)
        return;
    const TMedicao medicao(medidor, IMedidorFases::TFase::Gravacao);
    m_arquivo.GravarArquivoVazio();
    ++SeqLINHA;
}

void TMotorGerador::Limpar_Filtros()
{
    for (TClientDataSet* c : Datasets_Filtraveis()) {
        c->setFilter(QString());
        c->setFiltered(false);
        c->setIndexFieldNames(QString());
    }
}

const QStringList& TMotorGerador::Logins_Recusam_Erro()
{
    // Queried once and then kept; an empty list also counts as read. The member is set only after
    // the whole list was fetched, so a query that throws leaves it unset and the next call tries
    // again.
    if (!m_loginsRecusados) {
        QStringList logins;
        sqlBusca.Close();
        sqlBusca.setSQL(QStringLiteral("SELECT S.LOGIN FROM SENHA S JOIN PERMISSAO P ON S.PK_SENHA = P.FK_SENHA "
                                       "WHERE P.MODULO = 'GAVRO' AND P.OPCAO = 'actArqErro' AND P.CAD = 'N'"));
        sqlBusca.Open();
        for (; !sqlBusca.Eof(); sqlBusca.Next())
            logins << sqlBusca.FieldByName(QStringLiteral("LOGIN")).AsString().trimmed();
        sqlBusca.Close();
        m_loginsRecusados = std::move(logins);
    }
    return *m_loginsRecusados;
}

void TMotorGerador::esvaziarSeRecusado()
{
    const QString login = Kwim_Login().trimmed();
    // Tested before the list of logins, so a file without errors costs no query. Logins that start
    // with @ keep their files whatever the errors.
    if (login.startsWith(QLatin1Char('@')) || QtdErros <= 0)
        return;
    if (!Logins_Recusam_Erro().contains(login, Qt::CaseInsensitive))
        return;
    Gravar_Log({QStringLiteral("Dados do arquivo não serão gerados com erro(s)! "),
                QStringLiteral("Corrigir o(s) erro(s) apontado(s) acima! "),
                QStringLiteral("Conforme parametrização de sua representação, somente será gerado dados no "
                               "arquivo sem erro."),
                false});
    // Needs the file still open, which is why Fechar_Arquivo calls this before it closes the file.
    m_arquivo.Esvaziar();
    arquivo_com_erro = true;
}

void TMotorGerador::Fechar_Arquivo()
{
    // In a log-only run nothing was opened, so there is nothing to close or list; CdsAux and the
    // filters are also left as they are.
    if (Apenas_Log)
        return;
    CdsAux.Close();
    Limpar_Filtros();
    if (m_perfil.esvaziarComErros)
        esvaziarSeRecusado();
    Processar_Mensagens();
    const QString caminho = Caminho_Escrita(Arq);
    // The writer counted the lines of the file it closes here; a file it
    // does not have open is counted on disk by the list.
    const bool escrito = m_arquivo.Aberto() && m_arquivo.Caminho() == caminho;
    {
        // Closed before its size is read below, so that the list shows the size of the finished
        // file.
        const TMedicao medicao(medidor, IMedidorFases::TFase::Gravacao);
        // Written in ISO-8859-1 as it went when the profile says so.
        m_arquivo.Fechar();
    }
    const QString gravado = QFileInfo(caminho).absoluteFilePath();
    // One file of a name: written again, it is the later one.
    const QString nome = QFileInfo(gravado).fileName();
    ArquivosExecucao.removeIf([&nome](const QString& a) { return QFileInfo(a).fileName() == nome; });
    // The path is the one written to, inside the run's folder if there is one;
    // Efetivar_Arquivos_Execucao changes it to the final path after the move.
    ArquivosExecucao.append(gravado);
    if (CheckBox_Marcado(tela.chkRemoverArq)) {
        // Its path in the type's folder, where the package puts it. A path
        // longer than the field does not fit: that file is not removed (it
        // still goes into the package, which takes ArquivosExecucao).
        const QString final = QFileInfo(PathCSV + Arq).absoluteFilePath();
        if (final.size() <= TMotorGerador_::kLarguraEndereco) {
            CdsNomesArquivos.Append();
            CdsNomesArquivos.FieldByName(QStringLiteral("Endereco")).setAsString(final);
            CdsNomesArquivos.Post();
        }
    }
    Finalizar_Item_Lista(caminho, TArquivoCSV::TextoTamanho(caminho), QtdErros, TipoERRO,
                         escrito ? int(m_arquivo.Linhas()) : -1);
    tempoFim = Relogio::agora();
}

// Ends the file that a stopped run left open. One with content goes through the normal closing and
// is listed; one without is closed and deleted, and never enters ArquivosExecucao.
void TMotorGerador::Fechar_Arquivo_Interrompido()
{
    if (Apenas_Log || !m_arquivo.Aberto())
        return;
    // Taken while the file is open, since it is needed after the closing to delete an empty file.
    const QString caminho = m_arquivo.Caminho();
    if (m_arquivo.TemConteudo()) {
        try {
            Fechar_Arquivo();
        } catch (...) {
            // A closing step that needs the database fails with it (the run
            // stopped on a lost connection): the file is closed all the same,
            // as far as it was written, so no file of the run stays open.
            m_arquivo.Fechar();
            throw;
        }
        return;
    }
    m_arquivo.Fechar();
    QFile::remove(caminho);
}
