// The 2022 profile's types as the window offers them: the seven types in
// their combo order, each with its number of items, its layout label, its
// folder and package names.
#include "generators/2022/Perfil2022.h"
#include "generators/2022/TdmGera2022.h"

#include <gtest/gtest.h>

namespace PerfilTest2022_ {

// The enum value of each type is its position in the profile's list, so a row finds its entry by
// indice and not by its place in this table. A type moved in the profile without its enum value
// fails on name, count and label together.
TEST(Perfil2022, TypesItemsLabelsAndPackages)
{
    // nome and versao hold accents and are read as UTF-8; pasta, pacote and pacoteTeste are
    // compared as Latin-1, so they must stay plain ASCII here.
    struct Tipo {
        int indice;
        const char* nome;
        size_t itens;
        const char* versao;
        const char* pasta;
        const char* pacote;
        const char* pacoteTeste;
    };
    // The names in braces are compared unexpanded. The window's test shows one filled in:
    // "EDITAL_{municipio}_{orgao}_{mes}_{ano}" becomes EDITAL_01338_02_05_2022, the municipality
    // padded to five digits.
    const Tipo tipos[] = {
        {TdmGera2022::tIP, "INSTRUMENTOS DE PLANEJAMENTO", 14, "Versão 11.0", "INSTR_PLAN/", "IP_{municipio}_{ano}",
         "IP_{municipioTeste}_{ano}"},
        {TdmGera2022::tAIP, "INCLUSÃO DE PROGRAMAS", 6, "Versão 11.0", "INCL_PROG/", "AIP_{municipio}_{ano}",
         "AIP_{municipioTeste}_{ano}"},
        {TdmGera2022::tAM, "ACOMPANHAMENTO MENSAL", 48, "Versão 11.1", "ACOMP_MENS/",
         "AM_{municipio}_{orgao}_{mes}_{ano}", "AM_{municipioTeste}_{orgaoTeste}_{mes}_{ano}"},
        {TdmGera2022::tBALANCETE, "BALANCETE CONTÁBIL", 4, "Versão 8.0", "BALANCETE/",
         "BALANCETE_{municipio}_{orgao}_{mes}_{ano}", "BALANCETE_{municipioTeste}_{orgaoTeste}_{mes}_{ano}"},
        {TdmGera2022::tDCASP, "DEMONSTRAÇÕES CONTÁBEIS", 8, "", "DEMO_CONTABEIS/",
         "DCASP_{tipoDCASP}_{municipio}_{orgao}_{ano}", "DCASP_{tipoDCASP}_{municipioTeste}_{orgaoTeste}_{ano}"},
        {TdmGera2022::tEDITAL, "EDITAL", 3, "Versão 3.0", "EDITAL/", "EDITAL_{municipio}_{orgao}_{mes}_{ano}",
         "EDITAL_{municipioTeste}_{orgaoTeste}_{mes}_{ano}"},
        {TdmGera2022::tOBRA, "EXEC. DE OBRAS E SERV. DE ENGENHARIA", 5, "Versão 3.0", "OBRA/",
         "OBRA_{municipio}_{orgao}_{mes}_{ano}", "OBRA_{municipioTeste}_{orgaoTeste}_{mes}_{ano}"},
    };
    // An ASSERT, since the loop indexes the list without a bounds check: a shorter list must stop
    // the test here. A type added to the profile needs its row above.
    ASSERT_EQ(Perfil2022().tipos.size(), std::size(tipos));
    for (const Tipo& t : tipos) {
        SCOPED_TRACE(t.nome);
        const TTipoGeracaoAno& tipo = Perfil2022().tipos[size_t(t.indice)];
        EXPECT_EQ(tipo.nome, QString::fromUtf8(t.nome));
        EXPECT_EQ(size_t(tipo.itens.size()), t.itens);
        EXPECT_EQ(tipo.versaoLayout, QString::fromUtf8(t.versao));
        EXPECT_EQ(tipo.pacote.pasta, QLatin1String(t.pasta));
        EXPECT_EQ(tipo.pacote.nome, QLatin1String(t.pacote));
        EXPECT_EQ(tipo.pacote.nomeTeste, QLatin1String(t.pacoteTeste));
    }
}

// The monthly package has no participants' file; the statements offer the
// FUNDEF court orders, for which nothing is written.
TEST(Perfil2022, MonthlyAndStatementItems)
{
    const TPerfilAno& p = Perfil2022();
    const QStringList& am = p.tipos[TdmGera2022::tAM].itens;
    EXPECT_EQ(am.filter(QStringLiteral("PARTLIC")).size(), 0);
    // Positions count from 0 and labels from 1, so 5.14 stands at 13 and 5.48 is the last of the
    // 48 items. An item put in or taken out before HABLIC shifts this one.
    EXPECT_EQ(am.at(13), QStringLiteral("5.14 HABLIC - Habilitação da Licitação"));
    // The dash of this label is the long one, unlike HABLIC's hyphen, and the comparison is exact.
    EXPECT_EQ(am.last(), QStringLiteral("5.48 CONSID – Considerações"));
    EXPECT_EQ(p.tipos[TdmGera2022::tDCASP].itens.last(), QStringLiteral("5.08 PREFUNDEF - Precatórios do FUNDEF"));
    // The writer is looked up by the bare code, not by the label "5.08 PREFUNDEF - ..."; null is
    // the expected answer for an item that is listed but has no writer.
    EXPECT_EQ(p.Escritor(TdmGera2022::tDCASP, QStringLiteral("PREFUNDEF")), nullptr);
}

// The engine's rules the year takes.
TEST(Perfil2022, EngineRules)
{
    const TPerfilAno& p = Perfil2022();
    EXPECT_EQ(p.codificacao, TCodificacaoSaida::AnsiSistema);
    EXPECT_FALSE(p.esvaziarComErros);
    EXPECT_TRUE(p.logChaveComLinha);
    EXPECT_EQ(p.logMaxArquivos, 600);
    EXPECT_TRUE(p.logMudoPorPara);
    EXPECT_EQ(p.logSeparadorDetalhe, QStringLiteral("\r"));
    // The court's, not the profile's.
    EXPECT_EQ(TModuloGerador::kFonteTresDigitosAte, 2022);
    EXPECT_TRUE(p.validacoes.vinculoGrupo.empty());
}

// The window's side of each type: month or LRF option, "13" for the trial
// balance only, the controls it shows; the selection boxes' codes.
TEST(Perfil2022, TypeControlsAndSelectionBoxes)
{
    const TPerfilAno& p = Perfil2022();
    struct Tipo {
        int indice;
        bool mes, lrf, mes13;
        QStringList controles;
    };
    // Each row has exactly one of mes and lrf set: the LRF option for tIP and tDCASP, the month
    // for the other five. The controls are compared as an ordered list, so pnlSequencia must come
    // before chkApenasObras.
    const Tipo tipos[] = {
        {TdmGera2022::tIP, false, true, false, {}},
        {TdmGera2022::tAIP, true, false, false, {}},
        {TdmGera2022::tAM, true, false, false, {}},
        {TdmGera2022::tBALANCETE, true, false, true, {QStringLiteral("chkAtualizaSaldo")}},
        {TdmGera2022::tDCASP, false, true, false, {QStringLiteral("ckbGerarConsolidado")}},
        {TdmGera2022::tEDITAL, true, false, false, {QStringLiteral("pnlSequencia"), QStringLiteral("chkApenasObras")}},
        {TdmGera2022::tOBRA, true, false, false, {}},
    };
    for (const Tipo& t : tipos) {
        SCOPED_TRACE(t.indice);
        const TTipoGeracaoAno& tipo = p.tipos[size_t(t.indice)];
        EXPECT_EQ(tipo.mesAtivo, t.mes);
        EXPECT_EQ(tipo.lrfAtivo, t.lrf);
        EXPECT_EQ(tipo.mes13, t.mes13);
        EXPECT_EQ(tipo.controles, t.controles);
        // The selection boxes belong to the monthly package alone; the window shows them as
        // ckLicit, ckContas and ckFrota.
        EXPECT_EQ(tipo.caixas.size(), t.indice == TdmGera2022::tAM ? 3u : 0u);
    }
    // Guards the indexes 0 to 2 read below.
    ASSERT_EQ(p.setores.size(), 3u);
    // The three boxes hold 11, 33 and 1 codes, 45 against the 48 items of the monthly package. A
    // code added to a box or dropped from it must change its number here.
    EXPECT_EQ(p.setores[0].codigos.size(), 11);
    EXPECT_FALSE(p.setores[0].codigos.contains(QStringLiteral("PARTLIC")));
    EXPECT_EQ(p.setores[1].codigos.size(), 33);
    EXPECT_EQ(p.setores[2].codigos, QStringList{QStringLiteral("CVC")});
    // The documents' folders of the notices and the works.
    EXPECT_EQ(p.tipos[TdmGera2022::tEDITAL].pacote.pastaDocumentos, QStringLiteral("DOCUMENTOS_EDITAL/"));
    EXPECT_EQ(p.tipos[TdmGera2022::tOBRA].pacote.pastaDocumentos, QStringLiteral("DOCUMENTOS_OBRA/"));
}

// The run's checks by type, the choices file's keys in their order (the
// month last) and the locks of a clean run.
TEST(Perfil2022, ChecksChoicesAndLocks)
{
    const TPerfilAno& p = Perfil2022();
    using T = TdmGera2022::TTipo;
    const TValidacoesAno& v = p.validacoes;
    EXPECT_EQ(v.entidade, TExigeEntidade::Confirmar);
    // These two types and the five of mesTexto below make up the seven without overlap, the same
    // split as the LRF option and the month in the types' table.
    EXPECT_EQ(v.habitantes, (std::set<int>{T::tIP, T::tDCASP}));
    EXPECT_EQ(v.mesTexto, (std::set<int>{T::tAIP, T::tAM, T::tBALANCETE, T::tEDITAL, T::tOBRA}));
    // Compared with the other set and not with a list of its own: a type that gains or loses one
    // month check must do so in both.
    EXPECT_EQ(v.mesIndice, v.mesTexto);
    EXPECT_EQ(v.boletimCaixa, std::set<int>{T::tAM});
    // The check that stops the trial balance in the window's test when the month's journal was
    // never posted.
    EXPECT_EQ(v.lancamentosDiario, std::set<int>{T::tBALANCETE});
    EXPECT_EQ(v.sequenciaRemessa, std::set<int>{T::tEDITAL});
    EXPECT_EQ(v.responsaveisLicitacao, std::set<int>{T::tAM});
    using C = TChaveEscolha;
    // A vector, so the order counts as well as the keys: the choices file is written in this
    // order. MES follows TIPODOC because the type decides the months on offer: a saved MES=12 is
    // the index of "13", which exists only once the trial balance is chosen, the other types
    // ending at index 11.
    EXPECT_EQ(p.escolhas, (std::vector<C>{C::MUNICIPIO, C::CAMINHO, C::ENTIDADE, C::TIPODOC, C::TIPOLRF,
                                          C::CHLICITACAO, C::TAMANHO_EMP, C::TAMANHO_LIQ, C::SEQ_REMESSA_MES,
                                          C::LINK_EDITAL, C::MES}));
    EXPECT_EQ(p.travas.movimento, TTravaMovimento::LinhaDaBase);
    // The movement lock goes with the monthly package and the journal's with the trial balance,
    // the same types that boletimCaixa and lancamentosDiario name above.
    EXPECT_EQ(p.travas.tiposMovimento, std::set<int>{T::tAM});
    EXPECT_EQ(p.travas.tiposDiario, std::set<int>{T::tBALANCETE});
    EXPECT_TRUE(p.travas.comprasAntes.empty());
    // The profile keeps {data} as a placeholder in both lock texts, and the line break is a lone
    // carriage return.
    EXPECT_EQ(p.travas.textoMovimento,
              QStringLiteral("As movimentações retroativas dos Módulos Contas e Compras até a data '{data}' serão "
                             "bloqueadas.\rEsse bloqueio pode ser alterado em: Módulo Contas > Parâmetros > Sistema > "
                             "Informações da Entidade."));
    EXPECT_EQ(p.travas.textoDiario, QStringLiteral("Trava do Diário atualizada para '{data}!'"));
    EXPECT_EQ(p.legendaRemover, QStringLiteral("Remover arquivos da pasta após zipar?"));
}

} // namespace PerfilTest2022_
