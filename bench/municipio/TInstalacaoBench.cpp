/*
 * Sets up a temporary installation in which a package benchmark can run, and brings a data module
 * to the state a run starts from. The options are read first, by LerArgumentos through
 * TOpcoes::Ler. The constructor then gets the cached databases, writes the configuration, copies
 * the databases into a folder of its own and points the process at it; the destructor undoes that
 * pointing. PrepararGeracao, EscolherMes and AtualizarEstatisticas are static and use no
 * installation object, but PrepararGeracao reads the entity through the global DM, which must be
 * connected by then.
 */
#include "bench/municipio/TInstalacaoBench.h"

#include "checks/InstalaVerificacoes.h"
#include "core/Configuracao.h"
#include "core/TCadCli.h"
#include "core/TDM.h"
#include "generators/common/modulo/TModuloGerador.h"
#include "generators/common/perfil/TPerfilAno.h"
#include "generators/common/modulo/MunicipiosTCE.h"
#include "platform/base/Exception.h"
#include "platform/db/TFDConnection.h"
#include "platform/db/TFDQuery.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <cstdio>

namespace TInstalacaoBench_ {

void Escreve(const QString& caminho, const QByteArray& texto)
{
    QFile f(caminho);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw Exception(QStringLiteral("Não foi possível gravar %1").arg(caminho));
    f.write(texto);
}

// The pattern of the run's folder below the cache, which is made first.
QString Modelo(const QString& pastaCache)
{
    // QTemporaryDir does not make missing parent folders. It replaces the X's with a unique
    // ending, so several runs can share one cache folder.
    QDir().mkpath(pastaCache);
    return QDir(pastaCache).filePath(QStringLiteral("execucao-XXXXXX"));
}

// QFile::copy refuses to overwrite, so a file already at `para` ends in the exception too.
void Copia(const QString& de, const QString& para)
{
    QDir().mkpath(QFileInfo(para).absolutePath());
    if (!QFile::copy(de, para))
        throw Exception(QStringLiteral("Não foi possível copiar %1 para %2").arg(de, para));
    // The runs write to the copy, so it must be writable whatever the mode of the source.
    QFile::setPermissions(para, QFile::ReadOwner | QFile::WriteOwner);
}

} // namespace TInstalacaoBench_

// Needs a QCoreApplication already made, for the program's folder. A program in /build/bench gets
// /build/municipio as its cache.
TInstalacaoBench::TOpcoes::TOpcoes(const QString& pastaSchema)
    : cache(QCoreApplication::applicationDirPath() + QStringLiteral("/../municipio"))
{
    municipio.pastaSchema = pastaSchema;
}

// Two results have to be read together: "--mes 13" returns true with `valido` false, while an
// unknown option returns false. An option that lacks its value, such as a final "--mes", also
// falls through to false. A number out of range has already been stored by then, so the options
// are not to be used after a failure. On success `i` rests on the value, and the caller's loop
// steps past it.
bool TInstalacaoBench::TOpcoes::Ler(const QStringList& args, int& i, bool& valido)
{
    const QString& a = args[i];
    const bool valor = i + 1 < args.size();
    valido = true;
    if (a == QLatin1String("--semente") && valor)
        municipio.semente = args[++i].toUInt(&valido);
    else if (a == QLatin1String("--mes") && valor) {
        municipio.mes = args[++i].toInt(&valido);
        valido = valido && municipio.mes >= 1 && municipio.mes <= 12;
    } else if (a == QLatin1String("--ano") && valor) {
        municipio.ano = args[++i].toInt(&valido);
        // The range matches the years that have an entry of their own in TAnoBench::De.
        valido = valido && municipio.ano >= 2018 && municipio.ano <= 2026;
    } else if (a == QLatin1String("--escala") && valor) {
        municipio.escala = args[++i].toInt(&valido);
        valido = valido && municipio.escala >= 1 && municipio.escala <= 20;
    } else if (a == QLatin1String("--cache") && valor)
        cache = args[++i];
    else if (a == QLatin1String("--refazer"))
        refazer = true;
    else if (a == QLatin1String("--com-erros"))
        municipio.comErros = true;
    else if (a == QLatin1String("--ano-inteiro"))
        municipio.anoInteiro = true;
    else
        return false;
    return true;
}

// Starts at 1 to skip the program's name. Without --rodadas the caller's own value stays, so it
// must be set beforehand.
bool TInstalacaoBench::LerArgumentos(const QStringList& args, TOpcoes& opcoes, int& rodadas)
{
    for (int i = 1; i < args.size(); ++i) {
        bool valido = true;
        if (args[i] == QLatin1String("--rodadas") && i + 1 < args.size()) {
            rodadas = args[++i].toInt(&valido);
            if (!valido || rodadas < 1)
                return false;
        } else if (!opcoes.Ler(args, i, valido) || !valido) {
            // Ler runs first and sets `valido`, which the second test then reads.
            return false;
        }
    }
    return true;
}

// m_dir is made in the initializer list, before any database is fetched, and is checked before its
// path is used. The cached files themselves are only read from here on: the run gets copies, so
// the next one starts from the same rows.
TInstalacaoBench::TInstalacaoBench(const TOpcoes& opcoes, bool planoContas) : m_dir(TInstalacaoBench_::Modelo(opcoes.cache))
{
    using TInstalacaoBench_::Escreve;
    const QString base = MunicipioSintetico::Obter(opcoes.municipio, opcoes.cache, opcoes.refazer);
    const QString plano =
        planoContas ? MunicipioSintetico::ObterPlanoContas(opcoes.municipio, opcoes.cache, opcoes.refazer) : QString();
    if (!m_dir.isValid())
        throw Exception(QStringLiteral("Não foi possível criar a pasta da execução em %1").arg(opcoes.cache));
    // Both paths end in a slash because names are appended to them directly: for 2026 the database
    // lands in dados/ARQ2026/KWIM2026.FDB.
    const QString programa = m_dir.filePath(QStringLiteral("programa/"));
    const QString dados = m_dir.filePath(QStringLiteral("dados/"));
    const QString ano = QString::number(opcoes.municipio.ano);
    QDir().mkpath(programa);
    QDir().mkpath(dados + QStringLiteral("ARQ") + ano);
    QDir().mkpath(PastaSaida());
    Escreve(programa + QStringLiteral("KWIM.INI"),
            "[KWIM]\r\nAno=" + ano.toUtf8() + "\r\nCaminho_Base_Dados=" + dados.toUtf8() + "\r\nDiretorio_Servidor="
                + dados.toUtf8() + "\r\nSO_Servidor=LINUX\r\n");
    Escreve(programa + QStringLiteral("GAVRO.INI"), "[BANCO]\r\nUsuario=SYSDBA\r\n");
    TInstalacaoBench_::Copia(base, dados + QStringLiteral("ARQ") + ano + QStringLiteral("/KWIM") + ano + QStringLiteral(".FDB"));
    // Set once the configuration and the database are in place, and before Retorna_Caminho is
    // asked below for the chart's folder.
    Define_Pasta_Programa(programa);
    // As the program does at start: the notices' details read the registration checks.
    Instala_Verificacoes_Cadastro();
    if (planoContas) {
        // In the TABDEF folder beside the year folders, where the program looks for it.
        TInstalacaoBench_::Copia(plano, Retorna_Caminho(QStringLiteral("TD")) + QStringLiteral("TCE_PCASP.FDB"));
    }
}

// The body runs before m_dir is destroyed, so the process stops pointing at the folder before it
// is deleted.
TInstalacaoBench::~TInstalacaoBench() { Define_Pasta_Programa(QString()); }

// The folder goes with this object, so packages have to be read or copied out while it lives.
QString TInstalacaoBench::PastaSaida() const { return m_dir.filePath(QStringLiteral("saida")); }

// `tipo` is a position in the profile's list, the kind of index TAnoBench::Tipo returns, and `mes`
// runs from 1 to 12. The three lists of dm.tela must implement IComboTela. Nothing here empties
// them first, so call this once per window and use EscolherMes for a later month.
void TInstalacaoBench::PrepararGeracao(TModuloGerador& dm, const TPerfilAno& perfil, int tipo, int mes)
{
    auto* comboTipo = dynamic_cast<IComboTela*>(dm.tela.comboTIPO);
    auto* comboMun = dynamic_cast<IComboTela*>(dm.tela.comboMUN);
    auto* comboMes = dynamic_cast<IComboTela*>(dm.tela.comboMES);
    for (const TTipoGeracaoAno& t : perfil.tipos)
        comboTipo->inserirItem(t.nome);
    for (const QString& m : MunicipiosTCE())
        comboMun->inserirItem(m);
    static const char* const meses[] = {"01 - JANEIRO", "02 - FEVEREIRO", "03 - MARÇO",    "04 - ABRIL",
                                        "05 - MAIO",    "06 - JUNHO",     "07 - JULHO",    "08 - AGOSTO",
                                        "09 - SETEMBRO", "10 - OUTUBRO",  "11 - NOVEMBRO", "12 - DEZEMBRO"};
    for (const char* m : meses)
        comboMes->inserirItem(QString::fromUtf8(m));
    // Chosen by position, so the lists have to be filled before this.
    comboTipo->selecionar(tipo);
    comboMun->selecionar(0);
    EscolherMes(dm, mes);
    {
        TFDQuery q(&DM->Conexao);
        q.setSQL(QStringLiteral("SELECT CGC, TIPO, CODAUDESP, CODIGO_ORG, COD_UNID FROM TABEMPRESA WHERE EMPRESA = :EMPRESA")
                 + DM->CadCli->FiltraDB(QString(), QStringLiteral("AND")));
        q.ParamByName(QStringLiteral("EMPRESA")).setValue(Variant(qint64(MunicipioSintetico::kEntidade)));
        q.Open();
        // Pads to two digits without cutting: "7" becomes "07", "123" stays as it is and an empty
        // code becomes "00".
        dm.CodigoSicom = q.FieldByName(QStringLiteral("CODAUDESP")).AsString().trimmed().rightJustified(2, QLatin1Char('0'));
        dm.CodOrgao_Resplic = q.FieldByName(QStringLiteral("CODIGO_ORG")).AsString();
        dm.CodUnid_Resplic = q.FieldByName(QStringLiteral("COD_UNID")).AsString();
        // The profile supplies the mapping, as the entity's stored type is translated year by
        // year.
        dm.tipoOrgao = TModuloGerador::PegaTipoOrgao(q.FieldByName(QStringLiteral("TIPO")).AsInteger(), perfil.tipoOrgao);
        dm.cgcEntidade = q.FieldByName(QStringLiteral("CGC")).AsString();
    }
    // What "&Iniciar Geração" copies into the engine.
    dm.Apenas_Log = false;
    dm.nroSeqRemessaMes = QStringLiteral("1");
    dm.arquivo_com_erro = false;
}

// Months count from 1 and list positions from 0, so May, 5, selects position 4. A window without
// such a list is left alone.
void TInstalacaoBench::EscolherMes(TModuloGerador& dm, int mes)
{
    if (auto* comboMes = dynamic_cast<IComboTela*>(dm.tela.comboMES))
        comboMes->selecionar(mes - 1);
}

// The engine computes an index's statistics only when the index is made,
// here on the empty tables of the schema: brought up to date, as a database
// in use has them, so that the queries are planned as on a user's database.
void TInstalacaoBench::AtualizarEstatisticas(TFDConnection& c)
{
    // The names are collected first and the query is gone before any index is touched.
    QStringList indices;
    {
        TFDQuery q;
        q.setConnection(&c);
        // A null flag counts as 0, so COALESCE keeps indexes whose flags were never set; system
        // and inactive ones stay out. TRIM drops the padding, which would otherwise end up inside
        // the quoted name.
        q.setSQL(QStringLiteral("SELECT TRIM(RDB$INDEX_NAME) AS NOME FROM RDB$INDICES "
                                "WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0 AND COALESCE(RDB$INDEX_INACTIVE, 0) = 0"));
        q.Open();
        for (; !q.Eof(); q.Next())
            indices << q.FieldByName(QStringLiteral("NOME")).AsString();
    }
    QElapsedTimer relogio;
    relogio.start();
    // The statement takes no parameter for a name, so it is quoted, with inner quotes doubled: A"B
    // becomes "A""B". The quotes also keep the name's case.
    for (const QString& indice : indices)
        c.ExecSQL(QStringLiteral("SET STATISTICS INDEX \"%1\"").arg(QString(indice).replace(QLatin1Char('"'), QStringLiteral("\"\""))));
    std::printf("estatísticas de %lld índices atualizadas em %.1f s\n", qlonglong(indices.size()),
                relogio.nsecsElapsed() / 1e9);
}
