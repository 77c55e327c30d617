#pragma once
// The suite's installation file KWIM.INI and what it resolves to: the folder
// of the configuration files, folders and database paths by short codes, a
// test that a database opens, and the Portuguese explanation of database
// error texts.
//
// Paths come back as the suite writes them: server paths (and the "\" of the
// workstation folders) go to the database server unchanged. Code that opens
// a file of this machine on such a path maps it with Caminho_Local first.
#include <QString>
#include <functional>

class TFDConnection;

// Folder of the running program, with a trailing separator. The program's
// --config-dir option and the tests point it elsewhere; empty restores the
// executable's folder.
QString Pasta_Programa();
void Define_Pasta_Programa(const QString& pasta);

// Folder of the configuration files, with a trailing separator: the program
// folder, or the user's private copy under APPDATA when KWIM.INI asks for
// one (TERMINAL_SERVICES=S) and APPDATA is set. Falls back to the program
// folder whenever the private copy cannot be made.
QString Pasta_Configuracao(const QString& NomeArquivo, bool Forcar = false);
// The file itself: Pasta_Configuracao plus the name as it is spelled in that
// folder (a "kwim.ini" is found for "KWIM.INI").
QString Arquivo_Configuracao(const QString& NomeArquivo);
// `pasta` + the name of the file there whose name equals `NomeArquivo`
// regardless of letter case; `pasta` + `NomeArquivo` when there is none.
QString Localiza_Arquivo(const QString& pasta, const QString& NomeArquivo);
// A suite path as a path of this machine: "\" becomes "/".
QString Caminho_Local(const QString& caminho);
// The court's portal, from GAVRO.INI ([SICOM] Portal).
QString Endereco_Portal_SICOM();

// The year's database: Retorna_Caminho("B") + "KWIM" + Ano + ".FDB".
QString Caminho_Base_Ano();
// Folder or database path of a path code ("D", "B", "BA2", "TB" ...). Reads
// KWIM.INI at every call. Raises Exception when a folder it must create
// cannot be created, EConvertError when the year part of a code is no number.
QString Retorna_Caminho(const QString& Codigo);
// True when the database `NomeArquivo` in the folder of the code (its first
// "D" read as "B") opens; the test connection never stays open.
bool Testa_Base_Dados(const QString& NomeArquivo, const QString& CodigoCaminho);
// That test started ahead on a thread of its own, for a caller with other
// work meanwhile: while the object stands, the first Testa_Base_Dados of the
// same file and code takes its answer instead of opening the file again. The
// engine's first start in the process is paid on that thread too. The
// object's end waits for the thread.
class TTesteBaseAntecipado {
public:
    TTesteBaseAntecipado(const QString& NomeArquivo, const QString& CodigoCaminho);
    ~TTesteBaseAntecipado();
    TTesteBaseAntecipado(const TTesteBaseAntecipado&) = delete;
    TTesteBaseAntecipado& operator=(const TTesteBaseAntecipado&) = delete;

private:
    QString m_chave;
};
// Shows the Portuguese explanation of a database error text, one box per rule
// that applies; always true.
bool Trata_Erro_BD(const QString& Mensagem);

// Puts the application's error handler in place. The window that installs it
// registers itself here; until then this does nothing.
void Instala_Tratamento_Excecao();
using TInstaladorTratamentoExcecao = std::function<void()>;
void Define_Instalador_Tratamento_Excecao(TInstaladorTratamentoExcecao instalador);

// The client record's condition on DB ("" without DM or its client record).
QString Filtro_DB(const QString& alias, const QString& conector);
// A line feed and the text of `Mensagem` from the 1-based `Posicao` up to and
// including the next double quote (or to the end).
QString Extrai_Nome_Restricao(int Posicao, const QString& Mensagem);
QString Variavel_Ambiente(const QString& Nome);

// The module's own settings file (GAVRO.INI beside KWIM.INI): what the suite
// fixes for every installation and must not live in the program's code.
struct TConfiguracaoModulo {
    QString UsuarioBanco;    // [BANCO] Usuario
    QString SenhaBanco;      // [BANCO] Senha
    QString ChaveCripto;     // [CRIPTO] Chave: key of the SENHA values
    QString AutorRelatorios; // [RELATORIOS] Autor: author of PDF and spreadsheet output
};
TConfiguracaoModulo Le_Configuracao_Modulo();

// Parameters of every connection to a suite database: the suite's user,
// WIN1252, dialect 3, role, read committed.
void Configura_Conexao_Suite(TFDConnection& conexao, const QString& database);
