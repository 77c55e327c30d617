#include "generators/common/motor/TPosExecucao.h"

#include "core/Configuracao.h"
#include "core/FuncoesMensagens.h"
#include "core/TCadCli.h"
#include "core/TDM.h"
#include "core/TextoConexao.h"
#include "generators/common/motor/TMotorGerador.h"
#include "generators/common/motor/TTravaCadcli.h"
#include "generators/common/formato/TTituloLayout.h"
#include "platform/base/Exception.h"
#include "platform/db/EFDDBEngineException.h"
#include "platform/db/TFDConnection.h"
#include "platform/zip/TCompressaoEmFluxo.h"
#include "platform/zip/TPacoteZip.h"
#include "platform/os/MotivoSistema.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QScopeGuard>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace TPosExecucao_ {

// The files deflated as they were written serve this run's package only.
struct TLimpaCompressoes {
    ~TLimpaCompressoes() { TCompressaoEmFluxo::Limpar(); }
};

const QString kComentarioRemessa = QStringLiteral("REMESSA ");
const QString kControle = QStringLiteral("CONTROLE ");

// A package's submission: its number and, where a year keeps two controls
// apart, the control that numbered it.
struct TRemessa {
    QString numero, controle;
    bool operator==(const TRemessa&) const = default;
    // "REMESSA 1", "REMESSA 1 CONTROLE NOVO".
    QByteArray comentario() const
    {
        return (kComentarioRemessa + numero + (controle.isEmpty() ? QString() : QLatin1Char(' ') + kControle + controle))
            .toLatin1();
    }
    // What the kept package's name adds: "1", "1_CONTROLE_NOVO".
    QString sufixo() const
    {
        return controle.isEmpty() ? numero : numero + QLatin1Char('_') + kControle.trimmed() + QLatin1Char('_') + controle;
    }
    // "remessa 1", "remessa 1 do controle novo".
    QString descricao() const
    {
        return QStringLiteral("remessa ") + numero
               + (controle.isEmpty() ? QString() : QStringLiteral(" do controle ") + controle.toLower());
    }
};

TRemessa remessaDa(const TMotorGerador& m) { return {m.RemessaPacote, m.ControleRemessa}; }

const QString kComentarioMes = QStringLiteral("MES ");

// The month that tells a type's packages apart where its name carries none
// though its run has one (AIP): empty for every other.
QString mesDoPacote(const TMotorGerador& m, int tipo)
{
    const TTipoGeracaoAno* t = m.perfil().tipo(tipo);
    if (!t || t->pacote.nome.contains(QLatin1String("{mes}")) || !m.perfil().validacoes.mesTexto.count(tipo))
        return QString();
    return m.mesAtu;
}

// The month a package says it holds; empty when it says none.
QString mesDe(const QString& pacote)
{
    const std::optional<QByteArray> c = TPacoteZip::Comentario(pacote);
    if (!c || !c->startsWith(kComentarioMes.toLatin1()))
        return QString();
    return QString::fromLatin1(c->mid(kComentarioMes.size())).trimmed();
}

// `pacote` with `marca` before its extension.
QString comMarca(const QString& pacote, const QString& marca)
{
    const qsizetype ponto = pacote.lastIndexOf(QLatin1Char('.'));
    const qsizetype barra = pacote.lastIndexOf(QLatin1Char('/'));
    const qsizetype corte = ponto > barra ? ponto : pacote.size();
    return pacote.left(corte) + marca + pacote.mid(corte);
}

// The submission a package says it holds; no number when it says none.
TRemessa remessaDe(const QString& pacote)
{
    const std::optional<QByteArray> c = TPacoteZip::Comentario(pacote);
    if (!c || !c->startsWith(kComentarioRemessa.toLatin1()))
        return {};
    static const QRegularExpression forma(QStringLiteral("^([0-9]+)(?: CONTROLE ([A-Z]+))?$"));
    const QRegularExpressionMatch m = forma.match(QString::fromLatin1(c->mid(kComentarioRemessa.size())).trimmed());
    return m.hasMatch() ? TRemessa{m.captured(1), m.captured(2)} : TRemessa{};
}

// "IDE, ORGAO e EMP"; past five, "IDE, ORGAO, CONSOR, PAREC, REC e mais 32".
QString lista(QStringList nomes)
{
    for (QString& n : nomes)
        if (n.endsWith(QLatin1String(".CSV"), Qt::CaseInsensitive))
            n.chop(4);
    constexpr qsizetype kMostrados = 5;
    if (nomes.size() > kMostrados) {
        const qsizetype resto = nomes.size() - kMostrados;
        return nomes.mid(0, kMostrados).join(QStringLiteral(", ")) + QStringLiteral(" e mais ")
               + QString::number(resto);
    }
    if (nomes.size() < 2)
        return nomes.join(QString());
    return nomes.mid(0, nomes.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" e ") + nomes.last();
}

// A lost connection in the words the error handler gives it.
QString texto(const std::exception& e)
{
    return Texto_Falha_Banco(e);
}

void mover(const QString& de, const QString& para)
{
    // rename replaces an older file of the target name at once.
    if (std::rename(QFile::encodeName(de).constData(), QFile::encodeName(para).constData()) != 0) {
        const int erro = errno;
        throw EInOutError(QStringLiteral("Não foi possível guardar o pacote %1 como %2: %3")
                              .arg(QDir::toNativeSeparators(de), QFileInfo(para).fileName(), Motivo_Sistema(erro)));
    }
}

const QString kTravaMovimento = QStringLiteral("trava das movimentações dos Módulos Contas e Compras");
const QString kTravaDiario = QStringLiteral("trava do Diário");
const QString kTravaMovimentoMantida = QStringLiteral("Trava das movimentações dos Módulos Contas e Compras");

} // namespace TPosExecucao_

TPosExecucao::TPosExecucao(TMotorGerador& motor, int tipo, const QString& empresa, bool semTravas)
    : m_motor(motor), m_tipo(tipo), m_empresa(empresa), m_semTravas(semTravas)
{
}

QString TPosExecucao::Aviso_Trava_Compras(const TMotorGerador& motor)
{
    if (!motor.TravaComprasGravada.isValid())
        return QString();
    return QStringLiteral("A trava das movimentações do Módulo Compras foi atualizada para '")
           + motor.TravaComprasGravada.toString(QStringLiteral("dd/MM/yyyy"))
           + QStringLiteral("' antes da geração dos arquivos e permanece.");
}

QString TPosExecucao::Definir_Arquivo_Zip(const QString& caminho)
{
    const qsizetype ponto = caminho.lastIndexOf(QLatin1Char('.'));
    const QString extensao = ponto < 0 ? QString() : caminho.mid(ponto);
    if (extensao.compare(QLatin1String(".zip"), Qt::CaseInsensitive) == 0)
        return caminho;
    return caminho + QStringLiteral(".zip");
}

QString TPosExecucao::Nome_Remessa(const QString& pacote, const QString& remessa)
{
    return TPosExecucao_::comMarca(pacote, QStringLiteral("_REMESSA_") + remessa);
}

QStringList TPosExecucao::arquivosDoTipo() const
{
    QStringList r;
    if (const TTipoGeracaoAno* t = m_motor.perfil().tipo(m_tipo))
        for (const QString& item : t->itens)
            if (!TTituloLayout::Vetado(item))
                if (const QString codigo = TTituloLayout(item).CodigoArquivo(); !codigo.isEmpty())
                    r << codigo + QStringLiteral(".CSV");
    return r;
}

QStringList TPosExecucao::faltantes() const
{
    QStringList escritos;
    for (const QString& a : m_motor.ArquivosExecucao)
        escritos << QFileInfo(a).fileName().toUpper();
    QStringList r;
    for (const QString& a : arquivosDoTipo())
        if (!escritos.contains(a.toUpper()))
            r << a;
    return r;
}

void TPosExecucao::removerSobras() const
{
    const TTipoGeracaoAno* t = m_motor.perfil().tipo(m_tipo);
    if (!t)
        return;
    const TPacoteTipo& p = t->pacote;
    const QString ext = m_motor.perfil().extensaoPacote;
    // A kill while a package was written leaves its partial file (or libzip's
    // temporary one after that name); a run still writing one now, in the
    // same folder, started after this one and is left alone.
    const auto remove = [&](const QString& pasta, const QString& padrao) {
        if (pasta.isEmpty() || padrao.isEmpty())
            return;
        static const QRegularExpression parte(QStringLiteral("\\{[^}]*\\}"));
        const QString nome = Definir_Arquivo_Zip(QString(padrao).replace(parte, QStringLiteral("*")) + ext);
        const QString mascara = TPacoteZip::Parcial(nome);
        const QDir dir(pasta);
        for (const QFileInfo& f : dir.entryInfoList({mascara, mascara + QStringLiteral(".*")}, QDir::Files | QDir::Hidden))
            if (f.lastModified().toUTC() < m_motor.InicioExecucao)
                QFile::remove(f.filePath());
    };
    remove(m_motor.PathCSV, p.nome);
    remove(m_motor.PathCSV, p.nomeTeste);
    remove(m_motor.PathDOCS, p.nomeDocumentos);
    // And the folders a killed run was writing its files and documents into.
    const auto pastas = [&](const QString& pasta, const QString& execucao) {
        if (pasta.isEmpty())
            return;
        const QString atual = QDir::cleanPath(QFileInfo(execucao).absoluteFilePath());
        const QDir dir(pasta);
        for (const QFileInfo& f : dir.entryInfoList({TMotorGerador::Prefixo_Pasta_Execucao() + QStringLiteral("*")},
                                                    QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot))
            if (f.absoluteFilePath() != atual && f.lastModified().toUTC() < m_motor.InicioExecucao
                && !TMotorGerador::Pasta_Execucao_Em_Uso(f.absoluteFilePath()))
                QDir(f.absoluteFilePath()).removeRecursively();
        // A killed run's hold file whose folder went: asking frees it.
        for (const QFileInfo& f : dir.entryInfoList({TMotorGerador::Prefixo_Pasta_Execucao() + QStringLiteral("*.USO")},
                                                    QDir::Files | QDir::Hidden))
            if (const QString p = f.absoluteFilePath().chopped(4); !QFileInfo::exists(p))
                TMotorGerador::Pasta_Execucao_Em_Uso(p);
    };
    pastas(m_motor.PathCSV, m_motor.Pasta_Execucao());
    pastas(m_motor.PathDOCS, m_motor.Pasta_Documentos_Execucao());
}

bool TPosExecucao::liberar(const QString& caminho, bool documentos, bool perguntar, QString& base, TResultado& r)
{
    base.clear();
    const TPosExecucao_::TRemessa remessa = TPosExecucao_::remessaDa(m_motor);
    const QString mes = TPosExecucao_::mesDoPacote(m_motor, m_tipo);
    if (remessa.numero.isEmpty() && !mes.isEmpty() && QFileInfo::exists(caminho)) {
        // Another month's package of the same name is another submission:
        // kept whole beside, as the numbered ones are.
        const QString anterior = TPosExecucao_::mesDe(caminho);
        if (!anterior.isEmpty() && anterior != mes) {
            const QString guardado = TPosExecucao_::comMarca(caminho, QStringLiteral("_MES_") + anterior);
            TPosExecucao_::mover(caminho, guardado);
            r.anteriores << guardado;
            avisa((documentos ? QStringLiteral("O pacote de documentos do mês ") : QStringLiteral("O pacote do mês "))
                  + anterior + QStringLiteral(" foi mantido como ") + QFileInfo(guardado).fileName()
                  + QStringLiteral("."));
            return true;
        }
        // One that does not say its month may be of any: asked, as a package
        // of unknown submission is.
        if (anterior.isEmpty()) {
            if (!perguntar)
                return true;
            if (Pergunta(QStringLiteral("Substituir Arquivo Existente: ") + QDir::toNativeSeparators(caminho)
                             + QStringLiteral("?"),
                         mtConfirmation, {mbYes, mbNo}, mbNo)
                != mrYes)
                return false;
            if (!QFile::remove(caminho))
                throw EInOutError(QStringLiteral("Não foi possível apagar o arquivo ") + caminho);
            return true;
        }
    }
    if (remessa.numero.isEmpty()) {
        if (QFileInfo::exists(caminho))
            base = caminho;
        return true;
    }
    if (QFileInfo::exists(caminho)) {
        // The other control's submission of the number is another
        // submission: kept, never the base of this one.
        const TPosExecucao_::TRemessa anterior = TPosExecucao_::remessaDe(caminho);
        if (anterior == remessa) {
            base = caminho;
        } else if (!anterior.numero.isEmpty()) {
            guardarOutroControle(caminho, documentos, r);
        } else if (!perguntar) {
            return true;
        } else if (Pergunta(QStringLiteral("Substituir Arquivo Existente: ") + QDir::toNativeSeparators(caminho)
                                + QStringLiteral("?"),
                            mtConfirmation, {mbYes, mbNo}, mbNo)
                   == mrYes) {
            if (!QFile::remove(caminho))
                throw EInOutError(QStringLiteral("Não foi possível apagar o arquivo ") + caminho);
        } else {
            return false;
        }
    }
    // A copy of this very submission kept when another took the name.
    if (base.isEmpty() && QFileInfo::exists(Nome_Remessa(caminho, remessa.sufixo())))
        base = Nome_Remessa(caminho, remessa.sufixo());
    return true;
}

void TPosExecucao::guardarOutroControle(const QString& caminho, bool documentos, TResultado& r)
{
    const TPosExecucao_::TRemessa remessa = TPosExecucao_::remessaDa(m_motor);
    if (remessa.numero.isEmpty() || !QFileInfo::exists(caminho))
        return;
    const TPosExecucao_::TRemessa anterior = TPosExecucao_::remessaDe(caminho);
    if (anterior == remessa || anterior.numero.isEmpty())
        return;
    const QString guardado = Nome_Remessa(caminho, anterior.sufixo());
    TPosExecucao_::mover(caminho, guardado);
    r.anteriores << guardado;
    avisa((documentos ? QStringLiteral("O pacote de documentos da ") : QStringLiteral("O pacote da "))
          + anterior.descricao() + QStringLiteral(" foi mantido como ") + QFileInfo(guardado).fileName()
          + QStringLiteral("."));
}

bool TPosExecucao::zipar(const QString& pacote, const QStringList& arquivos, const QStringList& mascaras,
                         const QString& base, bool soDoTipo, QStringList* mantidas, const QStringList& removidos)
{
    TPacoteZip::TBase b{base, {}, !removidos.isEmpty()};
    const QStringList tipo = soDoTipo ? arquivosDoTipo() : QStringList();
    if (soDoTipo || !removidos.isEmpty())
        b.manter = [tipo, soDoTipo, removidos](const QString& nome) {
            return (!soDoTipo || tipo.contains(nome, Qt::CaseInsensitive))
                   && !removidos.contains(nome, Qt::CaseInsensitive);
        };
    const TPosExecucao_::TRemessa remessa = TPosExecucao_::remessaDa(m_motor);
    const QString mes = TPosExecucao_::mesDoPacote(m_motor, m_tipo);
    const QByteArray comentario = !remessa.numero.isEmpty() ? remessa.comentario()
                                  : mes.isEmpty()           ? QByteArray()
                                                            : (TPosExecucao_::kComentarioMes + mes).toLatin1();
    if (TPacoteZip::Criar(pacote, TPacoteZip::Entradas(arquivos, mascaras), b, comentario, mantidas) == 0)
        return false;
    // The copy of this submission kept when another took the name is
    // replaced: its content is in the new package now, or a whole run made
    // it anew.
    if (!remessa.numero.isEmpty())
        QFile::remove(Nome_Remessa(pacote, remessa.sufixo()));
    return true;
}

QDate TPosExecucao::dataTrava() const
{
    // The closing month's end (31.13) is no date: it moves no lock.
    return QDate::fromString(m_motor.DataFIM, QStringLiteral("dd.MM.yyyy"));
}

bool TPosExecucao::temTravaMovimento() const
{
    const TTravasAno& t = m_motor.perfil().travas;
    return t.movimento != TTravaMovimento::Nenhuma && t.tiposMovimento.count(m_tipo)
           && !m_motor.mesAtu.startsWith(QLatin1String("13")) && dataTrava().isValid();
}

bool TPosExecucao::temTravaDiario() const
{
    return m_motor.perfil().travas.tiposDiario.count(m_tipo) && dataTrava().isValid();
}

QString TPosExecucao::gravarTravaMovimento(bool& gravou)
{
    const TTravasAno& t = m_motor.perfil().travas;
    if (!temTravaMovimento() || !DM)
        return QString();
    const QDate data = dataTrava();
    // The client base in use: its row of CADCLI only, unless every row. A
    // later lock (a later month already sent) is never moved back.
    const int db = t.movimento == TTravaMovimento::LinhaDaBase && DM->CadCli ? DM->CadCli->DB() : -1;
    const QString texto =
        QString(t.textoMovimento).replace(QLatin1String("{data}"), data.toString(QStringLiteral("dd/MM/yyyy")));
    QString linhas;
    try {
        const TTravaCadcli::TResultado r = TTravaCadcli::Gravar(DM->Conexao, TTravaCadcli::TColuna::Movimento, data, db,
                                                                m_motor.Espera_Bloqueio);
        linhas = r.Texto(texto, TPosExecucao_::kTravaMovimentoMantida, t.juntorTravas);
        gravou = r.gravadas + r.iguais > 0;
    } catch (const std::exception& e) {
        throw EDatabaseError(QStringLiteral("Não foi possível gravar a ") + TPosExecucao_::kTravaMovimento
                             + QStringLiteral(": ") + TPosExecucao_::texto(e));
    }
    return linhas;
}

QDate TPosExecucao::travaDiario(int empresa) const
{
    return DM->Conexao
        .ExecSQLScalar(QStringLiteral("SELECT TRAVADIARIO FROM TABEMPRESA WHERE EMPRESA = :EMPRESA")
                           + Filtro_DB(QString(), QStringLiteral("AND")),
                       {Variant(empresa)})
        .toDate();
}

QString TPosExecucao::gravarTravaDiario(bool& gravou)
{
    const TTravasAno& t = m_motor.perfil().travas;
    if (!temTravaDiario() || !DM)
        return QString();
    const QDate data = dataTrava();
    QString barras = m_motor.DataFIM;
    barras.replace(QLatin1Char('.'), QLatin1Char('/'));
    try {
        bool numero = false;
        const int empresa = m_empresa.trimmed().toInt(&numero);
        if (!numero)
            throw EConvertError(QStringLiteral("a entidade '%1' não é um código válido.").arg(m_empresa));
        // Never moved back; what the entity's row holds afterwards is what the user is told.
        // A colleague's edit of the entity not yet saved is waited for.
        try {
            if (DM->Conexao.InTransaction())
                Atualiza_Trava(QStringLiteral("TDO"), m_empresa, barras);
            else
                DM->Conexao.RunInOwnTransaction(m_motor.Espera_Bloqueio,
                                                [&] { Atualiza_Trava(QStringLiteral("TDO"), m_empresa, barras); });
        } catch (const EFDDBEngineException& e) {
            if (!e.isDeadlock())
                throw;
            throw EDatabaseError(TTravaCadcli::Texto_Em_Edicao(QStringLiteral("Cadastro de Entidades")));
        }
        const QDate atual = travaDiario(empresa);
        if (atual.isValid() && atual > data)
            return QStringLiteral("Trava do Diário mantida em '") + atual.toString(QStringLiteral("dd/MM/yyyy"))
                   + QStringLiteral("'.");
        if (atual != data)
            throw EDatabaseError(QStringLiteral("a entidade %1 não foi encontrada.").arg(empresa));
    } catch (const std::exception& e) {
        throw EDatabaseError(QStringLiteral("Não foi possível gravar a ") + TPosExecucao_::kTravaDiario
                             + QStringLiteral(": ") + TPosExecucao_::texto(e));
    }
    gravou = true;
    return QString(t.textoDiario).replace(QLatin1String("{data}"), barras);
}

TPosExecucao::TTravas TPosExecucao::gravarTravas()
{
    TTravas t;
    if (m_semTravas)
        return t;
    for (const auto grava : {&TPosExecucao::gravarTravaMovimento, &TPosExecucao::gravarTravaDiario}) {
        QString linha;
        try {
            linha = (this->*grava)(t.gravou);
        } catch (const EDatabaseError& e) {
            // The package stands; the user is told the lock did not follow.
            t.falhou = true;
            linha = e.Message();
        }
        if (!linha.isEmpty())
            t.linhas += m_motor.perfil().travas.juntorTravas + linha;
    }
    return t;
}

QString TPosExecucao::travasSemTodosArquivos(const QStringList& faltam) const
{
    const TTravasAno& t = m_motor.perfil().travas;
    if (m_semTravas)
        return QString();
    QStringList travas;
    if (temTravaMovimento())
        travas << TPosExecucao_::kTravaMovimento;
    if (temTravaDiario())
        travas << TPosExecucao_::kTravaDiario;
    QString linhas;
    for (const QString& trava : travas)
        linhas += t.juntorTravas + QStringLiteral("A ") + trava
                  + QStringLiteral(" não foi atualizada: esta geração não incluiu todos os arquivos do tipo "
                                   "(não gerados: ")
                  + TPosExecucao_::lista(faltam) + QStringLiteral(").");
    return linhas;
}

void TPosExecucao::removerArquivos()
{
    TClientDataSet& nomes = m_motor.CdsNomesArquivos;
    // Only the files this run named: a file another run put under a name
    // since is that run's.
    for (nomes.First(); !nomes.Eof(); nomes.Next())
        if (const QString a = nomes.FieldByName(QStringLiteral("Endereco")).AsString(); m_motor.Nomeado_Pela_Execucao(a))
            QFile::remove(a);
}

void TPosExecucao::removerDocumentos()
{
    for (const QString& d : m_motor.DocumentosExecucao) {
        const QString sufixo = QFileInfo(d).suffix();
        if (sufixo.compare(QLatin1String("pdf"), Qt::CaseInsensitive) == 0
            || sufixo.compare(QLatin1String("xlsx"), Qt::CaseInsensitive) == 0) {
            if (m_motor.Nomeado_Pela_Execucao(d))
                QFile::remove(d);
        }
    }
}

TPosExecucao::TResultado TPosExecucao::Executar()
{
    TResultado r;
    TMotorGerador& m = m_motor;
    const TMedicao medicao(m.medidor, IMedidorFases::TFase::Pacote);
    const TPosExecucao_::TLimpaCompressoes limpa;
    // A package that fails before its files are named or discarded ends the run too.
    const auto solta = qScopeGuard([&m] { m.Liberar_Geracao(); });
    removerSobras();
    // A cancelled run wrote only part of its files: no package may look
    // complete and no lock may be moved.
    const bool cancelado = m.Fechar;
    const bool semPacote = m.Apenas_Log || m.arquivo_com_erro || cancelado;
    // A run of some of the type's files updates the period's package.
    const QStringList faltam = faltantes();
    const bool parcial = !faltam.isEmpty();
    bool mantido = false;
    if (!semPacote && !m.ArquivosExecucao.isEmpty()) {
        // Only what this run wrote: loose files of earlier runs stay out.
        const QString pacote = Definir_Arquivo_Zip(m.PathCSV + m.ArqZIP + m.perfil().extensaoPacote);
        const QString documentos = m.ArqZipDOCS.trimmed().isEmpty()
                                       ? QString()
                                       : Definir_Arquivo_Zip(m.PathDOCS + m.ArqZipDOCS + m.perfil().extensaoPacote);
        QString base;
        mantido = !liberar(pacote, false, true, base, r);
        // Both final names freed of the other control's pair before either
        // package is made: a kill in between never leaves one control's
        // package beside the other's documents.
        if (!mantido && !documentos.isEmpty())
            guardarOutroControle(documentos, true, r);
        if (!mantido)
            r.pacoteCriado =
                zipar(pacote, m.ArquivosExecucao, {QStringLiteral("*.CSV")}, parcial ? base : QString(), true, &r.mantidos);
        if (r.pacoteCriado) {
            r.pacote = pacote;
            if (pacoteCriado)
                pacoteCriado(pacote);
        }
        if (r.pacoteCriado && !documentos.isEmpty()) {
            QString baseDocumentos;
            // A run of some files without documents replaces no documents
            // package, unless it removed a document: one it cannot tell the
            // submission of stays unasked.
            const bool removeu = !m.DocumentosRemovidos.isEmpty();
            const bool substitui = m.contadorDOCS > 0 || !parcial || removeu;
            if (liberar(documentos, true, substitui, baseDocumentos, r)) {
                // A run of some files keeps the earlier package's documents
                // but those it removed: a stored file emptied since is not
                // sent as it was.
                const bool herda = parcial && !baseDocumentos.isEmpty();
                if (m.contadorDOCS > 0 || (herda && removeu))
                    r.documentosCriados = zipar(documentos, m.DocumentosExecucao,
                                                {QStringLiteral("*.PDF"), QStringLiteral("*.XLSX")},
                                                herda ? baseDocumentos : QString(), false, nullptr,
                                                m.DocumentosRemovidos);
                if (!r.documentosCriados && !baseDocumentos.isEmpty()) {
                    if (!parcial || removeu)
                        // The documents of the period's earlier package went
                        // with it, or those it kept were all removed.
                        QFile::remove(baseDocumentos);
                    else if (baseDocumentos != documentos)
                        // Those of this submission, kept when another took the name, come back.
                        TPosExecucao_::mover(baseDocumentos, documentos);
                }
            }
        }
        if (r.pacoteCriado && !r.mantidos.isEmpty())
            avisa((r.mantidos.size() == 1 ? QStringLiteral("O pacote manteve da geração anterior o arquivo ")
                                          : QStringLiteral("O pacote manteve da geração anterior os arquivos "))
                  + TPosExecucao_::lista(r.mantidos) + QStringLiteral("."));
    }
    // The run's files take their names with its package; a run that ends
    // without it leaves the type's folder as it found it.
    if (r.pacoteCriado) {
        m.Efetivar_Arquivos_Execucao();
    } else {
        // An emptied file's run leaves none of its files.
        if (m.arquivo_com_erro)
            for (const QString& a : m.ArquivosExecucao)
                QFile::remove(a);
        m.Descartar_Arquivos_Execucao();
    }
    const QString& pacotes = m_avisos;

    const int linhas = m.Total_Linhas();
    // The purchases lock was moved before the files: without the package
    // the user is told it stays.
    const QString compras = r.pacoteCriado ? QString() : Aviso_Trava_Compras(m);
    const QString linhaCompras = compras.isEmpty() ? QString() : QLatin1Char('\r') + compras;
    r.mostrarLog = true;
    if (cancelado) {
        r.selecionarLog = m.ErrosGeral > 0;
        if (!compras.isEmpty()) {
            r.mensagem = compras;
            Mostra_Mensagem(r.mensagem, mtInformation, {mbOK});
        }
    } else if (m.ErrosGeral > 0) {
        r.mensagem = ((m.Apenas_Log || m.arquivo_com_erro) ? QStringLiteral("Existem Erros!")
                                                            : QStringLiteral("Existem Arquivos Gerados com Erro!"))
                     + pacotes + linhaCompras;
        r.selecionarLog = true;
        Mostra_Mensagem(r.mensagem, mtError, {mbOK});
    } else if (m.Apenas_Log) {
        r.mensagem = linhas == 0 ? QStringLiteral("Não existem advertências/erros!")
                                 : QStringLiteral("Existem Advertências!");
        Mostra_Mensagem(r.mensagem, linhas == 0 ? mtInformation : mtWarning, {mbOK});
    } else if (mantido) {
        r.mensagem = QStringLiteral("O pacote não foi criado: o arquivo existente ")
                     + QDir::toNativeSeparators(Definir_Arquivo_Zip(m.PathCSV + m.ArqZIP + m.perfil().extensaoPacote))
                     + QStringLiteral(" foi mantido.") + linhaCompras;
        Mostra_Mensagem(r.mensagem, mtWarning, {mbOK});
    } else if (!r.pacoteCriado) {
        // Nothing was written: no package, so nothing to call a success.
        r.mensagem = QStringLiteral("Nenhum arquivo foi gerado; o pacote não foi criado.") + linhaCompras;
        Mostra_Mensagem(r.mensagem, mtWarning, {mbOK});
    } else if (linhas > 0) {
        r.mensagem = QStringLiteral("Concluído com Sucesso, porem, existem Arquivos Gerados com Advertências!") + pacotes;
        Mostra_Mensagem(r.mensagem, mtWarning, {mbOK});
    } else {
        // A lock only follows a package of every file of the type, all of
        // this run's.
        TTravas travas;
        if (parcial)
            travas.linhas = travasSemTodosArquivos(faltam);
        else
            travas = gravarTravas();
        r.travaGravada = travas.gravou;
        r.mensagem = QStringLiteral("Arquivos Gerados com Sucesso!") + travas.linhas + pacotes;
        Mostra_Mensagem(r.mensagem, travas.falhou ? mtWarning : mtInformation, {mbOK});
    }
    m.Salvar(TMotorGerador::Arquivo_Log());

    if (!m.Apenas_Log && (m.CheckBox_Marcado(m.tela.chkRemoverArq) || m.arquivo_com_erro)) {
        // The loose files go once they are in this run's package; an older
        // package of the name does not hold them. Without the package the
        // run's files went already, an emptied one's too, and the loose
        // files of the names are an earlier package's.
        if (r.pacoteCriado) {
            removerArquivos();
            // The run's documents too, once they are in their package.
            if (r.documentosCriados)
                removerDocumentos();
        } else if (!cancelado && !mantido && !m.arquivo_com_erro && m.CdsNomesArquivos.RecordCount() > 0)
            Mostra_Mensagem(QStringLiteral("Não foi possível zipar os arquivos!!\rOs mesmos deverão ser zipados "
                                           "manualmente"),
                            mtInformation, {mbOK});
    }
    return r;
}
