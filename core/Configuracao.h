#pragma once
// The suite's installation file KWIM.INI and what it resolves to: the folder
// of the configuration files, folders and database paths by short codes, a
// test that a database opens, and the Portuguese explanation of database
// error texts.
#include <QString>

class TFDConnection;

// Folder of the running program, with a trailing separator. The program's
// --config-dir option and the tests point it elsewhere; empty restores the
// executable's folder.
QString Pasta_Programa();
void Define_Pasta_Programa(const QString& pasta);

QString Pasta_Configuracao(const QString& NomeArquivo, bool Forcar = false);
QString Retorna_Caminho(const QString& Codigo);
bool Testa_Base_Dados(const QString& NomeArquivo, const QString& CodigoCaminho);
bool Trata_Erro_BD(const QString& Mensagem);
void Instala_Tratamento_Excecao();
QString Filtro_DB(const QString& alias, const QString& conector);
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
