#pragma once
// The window's choices of the demo's monthly run as a user leaves them: the
// type chosen with every one of its files ticked, the first municipality,
// May, and the city hall as the window's entity lookup binds it.
#include "generators/common/modulo/TModuloGerador.h"
#include "generators/common/motor/TMotorGerador.h"
#include "generators/common/formato/TTituloLayout.h"
#include "generators/common/perfil/TPerfilAno.h"
#include "generators/common/tests/TelaGravador.h"
#include "platform/testkit/ZipLido.h"

#include <QFileInfo>
#include <map>
#include <gtest/gtest.h>

namespace EscolhasDemo {

inline void DeMaio(TelaGravador& g, TModuloGerador& dm, const TPerfilAno& perfil, int tipo, const QString& pasta)
{
    dm.tela = g.tela();
    dm.iniciaForm();
    g.EscolhasDeMaio(perfil, tipo, pasta);
    for (const QString& item : perfil.tipos[tipo].itens)
        g.checkTXT.adicionar(item, true);
}

// False when the demo has no city hall.
inline bool Prefeitura(TModuloGerador& dm, const TPerfilAno& perfil)
{
    const auto e = TMotorGerador::Buscar_Entidade(QStringLiteral("1"), perfil.orgaoResponsavel);
    if (!e.has_value())
        return false;
    dm.CodigoSicom = e->codigoSicom;
    dm.CodOrgao_Resplic = e->orgaoResplic;
    dm.CodUnid_Resplic = e->unidResplic;
    // The earlier exercises find the entity by it, as after the window's lookup.
    dm.cgcEntidade = e->cgc;
    dm.tipoOrgao = TModuloGerador::PegaTipoOrgao(e->tipo, perfil.tipoOrgao);
    return true;
}

// The monthly run of the city hall with the window's choices of May, every
// file of `tipo` ticked; false when it does not run.
template <class TModulo>
bool Corre(TelaGravador& g, TModulo& dm, const TPerfilAno& perfil, int tipo, const QString& pasta)
{
    DeMaio(g, dm, perfil, tipo, pasta);
    return Prefeitura(dm, perfil) && dm.confirmar(1);
}

// The monthly run of the city hall with the window's choices of the month
// `mes` (1 to 12), every file of `tipo` ticked; false when it does not run.
template <class TModulo>
bool Corre_No_Mes(TelaGravador& g, TModulo& dm, const TPerfilAno& perfil, int tipo, const QString& pasta, int mes)
{
    dm.tela = g.tela();
    dm.iniciaForm();
    g.EscolhasDoMes(perfil, tipo, pasta, mes);
    for (const QString& item : perfil.tipos[tipo].itens)
        g.checkTXT.adicionar(item, true);
    return Prefeitura(dm, perfil) && dm.confirmar(1);
}

// The codes of a type's package files, as the court names them, sorted.
inline QStringList Nomes_Do_Pacote(const TPerfilAno& perfil, int tipo)
{
    QStringList nomes;
    for (const QString& item : perfil.tipos[tipo].itens)
        nomes << TTituloLayout(item).CodigoArquivo() + QStringLiteral(".CSV");
    nomes.sort();
    return nomes;
}

// The package's files by name, once checked as every demo package is: the
// type's files, each `quantos` of them there and none empty, and only the
// files of `semRegistros` saying just "nothing this month" ("99;").
inline std::map<QString, QByteArray> Arquivos_Conferidos(const QString& pacote, const TPerfilAno& perfil, int tipo,
                                                         int quantos, QStringList semRegistros)
{
    const auto conteudo = ZipLido::Conteudo(pacote);
    EXPECT_TRUE(conteudo.has_value()) << pacote.toStdString();
    if (!conteudo)
        return {};
    QStringList nomes, vazios;
    for (const auto& [nome, bytes] : *conteudo) {
        nomes << nome;
        if (bytes == QByteArray("99;\r\n"))
            vazios << QFileInfo(nome).completeBaseName();
        EXPECT_FALSE(bytes.isEmpty()) << nome.toStdString();
    }
    nomes.sort();
    vazios.sort();
    semRegistros.sort();
    const QStringList doTipo = Nomes_Do_Pacote(perfil, tipo);
    EXPECT_EQ(doTipo.size(), quantos);
    EXPECT_EQ(nomes, doTipo);
    EXPECT_EQ(vazios, semRegistros);
    return *conteudo;
}

// The files of the run's log rows of a status, one per row.
inline QStringList Arquivos_Do_Log(TModuloGerador& dm, const QString& status)
{
    QStringList r;
    TClientDataSet& log = dm.CdsLog;
    for (log.First(); !log.Eof(); log.Next())
        if (log.FieldByName(QStringLiteral("STATUS")).AsString().trimmed() == status)
            r << log.FieldByName(QStringLiteral("ARQUIVO")).AsString().trimmed();
    return r;
}

// The commitments of a commitments file (EMP) as the court reads them: per
// record 10 its unit, function, subfunction, programme, action, sub-action,
// nature, sub-element, date and modality (fields 3 to 10, 12 and 13), then
// the source and amount of each of its records 11.
inline QByteArrayList Empenhos(const QByteArray& emp)
{
    QByteArrayList empenhos;
    for (const QByteArray& linha : emp.split('\n')) {
        const QByteArrayList f = linha.trimmed().split(';');
        if (f.value(0) == "10" && f.size() > 13)
            empenhos << (f.mid(2, 8) + f.mid(11, 2)).join(';');
        else if (f.value(0) == "11" && f.size() > 4 && !empenhos.isEmpty())
            empenhos.last() += ";" + f[3] + ";" + f[4];
    }
    return empenhos;
}

} // namespace EscolhasDemo
