#pragma once
// An installation with a client row and DM, plus the suite users and rights
// the main window's tests need.
#include "annexes/TModulosAnexosAno.h"
#include "app/Sessao.h"
#include "core/ui/TJanelasModulo.h"
#include "app/programa/RegistraJanelasPrograma.h"
#include "controls/TEvCriptografa.h"
#include "core/Configuracao.h"
#include "core/TDM.h"
#include "core/testkit/TestInstalacao.h"
#include "documents/TKXFileManager.h"
#include "documents/filebrowser/FileControlJanela.h"
#include "platform/db/TFDConnection.h"

#include <QString>
#include <algorithm>
#include <functional>
#include <vector>
#include <memory>

class AppInstalacao {
public:
    // Exercise `exercicio` in CADCLI.MEXER of the year's database.
    explicit AppInstalacao(const QString& exercicio = QStringLiteral("2026"),
                           const QString& cliente = QStringLiteral("PREFEITURA MUNICIPAL DE SÃO JOÃO"))
        : m_inst(QStringLiteral("2026"), false)
    {
        {
            TFDConnection c;
            Configura_Conexao_Suite(c, m_inst.CaminhoBase(QStringLiteral("2026")));
            c.ExecSQL(QStringLiteral("INSERT INTO CADCLI (PK_CADCLI, CLNT1, MEXER) VALUES (1, :NOME, :ANO)"),
                      {Variant(cliente), Variant(exercicio)});
        }
        m_inst.CriaDM();
    }

    TestInstalacao& inst() { return m_inst; }
    TDM& dm() { return *DM; }

    QString cifra(const QString& texto) { return DM->EvCrip().TextToCriptoBin(texto); }

    // A user of SENHA: plain code and permission text, kept enciphered.
    void usuario(const QString& codigo, const QString& login, const QString& nome, const QString& permissao,
                 int numero = 1)
    {
        DM->Conexao.ExecSQL(QStringLiteral("INSERT INTO SENHA (CODIGO, LOGIN, LOGIN_NUMERO, NOME, PERMISSAO) "
                                           "VALUES (:C, :L, :N, :NOME, :P)"),
                            {Variant(cifra(codigo)), Variant(login), Variant(numero), Variant(nome),
                             Variant(cifra(permissao))});
    }

    // A PERMISSAO row of module GAVRO; an empty CAD is stored as null.
    void permissao(const QString& codigo, const QString& opcao, const QString& cad)
    {
        DM->Conexao.ExecSQL(QStringLiteral("INSERT INTO PERMISSAO (CODIGO, MODULO, OPCAO, CAD, INC, ALT, EXC) "
                                           "VALUES (:C, 'GAVRO', :O, :CAD, 'S', 'S', 'S')"),
                            {Variant(cifra(codigo)), Variant(opcao), cad.isEmpty() ? Variant() : Variant(cad)});
    }

    static TSessaoInformada sessao(const QString& codigo, const QString& login, const QString& usuario,
                                   const QString& db = QString())
    {
        TSessaoInformada s;
        s.Codigo = codigo;
        s.Login = login;
        s.Usuario = usuario;
        s.Senha = QStringLiteral("segredo");
        s.DB = db;
        return s;
    }

private:
    TestInstalacao m_inst;
};

// Every window of the program registered as the program registers them, for
// the length of a test; then the registries are as they were.
class JanelasDoPrograma {
public:
    JanelasDoPrograma() : m_classes(TJanelasModulo::Classes()), m_abrirJanela(TKXFileManager::AbrirJanela)
    {
        for (int ano = 2018; ano <= 2026; ++ano)
            if (TModulosAnexosAno::Existe(ano))
                m_anos.push_back(ano);
        m_fileControl = FileControlJanela::Registrada();
        Registra_Janelas_Programa();
    }
    ~JanelasDoPrograma()
    {
        for (const QString& classe : TJanelasModulo::Classes())
            if (!m_classes.contains(classe))
                TJanelasModulo::Remove(classe);
        for (int ano = 2018; ano <= 2026; ++ano)
            if (std::find(m_anos.begin(), m_anos.end(), ano) == m_anos.end())
                TModulosAnexosAno::Remove(ano);
        TKXFileManager::AbrirJanela = m_abrirJanela;
        if (!m_fileControl)
            FileControlJanela::Registrar({});
    }
    JanelasDoPrograma(const JanelasDoPrograma&) = delete;
    JanelasDoPrograma& operator=(const JanelasDoPrograma&) = delete;

private:
    QStringList m_classes;
    std::vector<int> m_anos;
    std::function<int(TKXFileManagerJanelaDados)> m_abrirJanela;
    bool m_fileControl = false;
};
