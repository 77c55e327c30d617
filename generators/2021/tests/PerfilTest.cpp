// The 2021 profile's types as the window offers them: the seven types in
// their combo order, each with its number of items, its layout label, its
// folder and package names; the engine's and the window's rules of the year.
#include "generators/2021/Perfil2021.h"
#include "generators/2021/TdmGera2021.h"

#include <gtest/gtest.h>

namespace PerfilTest2021_ {

// Walks a table of expected values, one row per type, and compares each field with the profile's
// entry for that type. Texts are compared whole, so a changed label, accent or placeholder in the
// profile needs the same change here.
TEST(Perfil2021, TypesItemsLabelsAndPackages)
{
    struct Tipo {
        // The TdmGera2021 constant of the type, used as its position in the profile's tipos.
        // Reordering the profile without the constants makes a row meet another type's entry.
        int indice;
        const char* nome;
        size_t itens;
        const char* versao;
        const char* primeiro;
        const char* pasta;
        // Name templates, compared with their {municipio}, {orgao}, {mes} and {ano} marks still
        // unfilled. The test template differs only in its {municipioTeste} and {orgaoTeste} marks.
        const char* pacote;
        const char* pacoteTeste;
    };
    const Tipo tipos[] = {
        {TdmGera2021::tIP, "INSTRUMENTOS DE PLANEJAMENTO", 14, "Versão 10.0", "4.01 IDE - Identificação da Remessa",
         "INSTR_PLAN/", "IP_{municipio}_{ano}", "IP_{municipioTeste}_{ano}"},
        {TdmGera2021::tAIP, "INCLUSÃO DE PROGRAMAS", 6, "Versão 10.0", "4.01 IDE - Identificação da Remessa",
         "INCL_PROG/", "AIP_{municipio}_{ano}", "AIP_{municipioTeste}_{ano}"},
        {TdmGera2021::tAM, "ACOMPANHAMENTO MENSAL", 46, "Versão 10.1", "4.01 IDE - Identificação da Remessa",
         "ACOMP_MENS/", "AM_{municipio}_{orgao}_{mes}_{ano}", "AM_{municipioTeste}_{orgaoTeste}_{mes}_{ano}"},
        {TdmGera2021::tBALANCETE, "BALANCETE CONTÁBIL", 4, "Versão 7.0", "4.01 IDE - Identificação da Remessa",
         "BALANCETE/", "BALANCETE_{municipio}_{orgao}_{mes}_{ano}",
         "BALANCETE_{municipioTeste}_{orgaoTeste}_{mes}_{ano}"},
        {TdmGera2021::tDCASP, "DEMONSTRAÇÕES CONTÁBEIS", 8, "Versão 6.0", "5.01 IDE - Identificação da Remessa",
         "DEMO_CONTABEIS/", "DCASP_{tipoDCASP}_{municipio}_{orgao}_{ano}",
         "DCASP_{tipoDCASP}_{municipioTeste}_{orgaoTeste}_{ano}"},
        {TdmGera2021::tEDITAL, "EDITAL", 3, "Versão 2.0", "4.01 IDE - Identificação da Remessa", "EDITAL/",
         "EDITAL_{municipio}_{orgao}_{mes}_{ano}", "EDITAL_{municipioTeste}_{orgaoTeste}_{mes}_{ano}"},
        {TdmGera2021::tOBRA, "EXEC. DE OBRAS E SERV. DE ENGENHARIA", 5, "Versão 2.1",
         "4.01 IDE - Identificação da Remessa", "OBRA/", "OBRA_{municipio}_{orgao}_{mes}_{ano}",
         "OBRA_{municipioTeste}_{orgaoTeste}_{mes}_{ano}"},
    };
    // An assertion that ends the test: the loop below indexes tipos by constant, so with fewer
    // than the seven entries of the table it would read past the end.
    ASSERT_EQ(Perfil2021().tipos.size(), std::size(tipos));
    for (const Tipo& t : tipos) {
        // Adds the type's name to a failure message, since the same checks run for each row.
        SCOPED_TRACE(t.nome);
        const TTipoGeracaoAno& tipo = Perfil2021().tipos[size_t(t.indice)];
        // Names and labels carry accents, which take two bytes each in UTF-8, hence fromUtf8.
        // Folder and package names are plain ASCII, so QLatin1String is enough for them below.
        EXPECT_EQ(tipo.nome, QString::fromUtf8(t.nome));
        EXPECT_EQ(size_t(tipo.itens.size()), t.itens);
        EXPECT_EQ(tipo.itens.first(), QString::fromUtf8(t.primeiro));
        EXPECT_EQ(tipo.versaoLayout, QString::fromUtf8(t.versao));
        EXPECT_EQ(tipo.pacote.pasta, QLatin1String(t.pasta));
        EXPECT_EQ(tipo.pacote.nome, QLatin1String(t.pacote));
        EXPECT_EQ(tipo.pacote.nomeTeste, QLatin1String(t.pacoteTeste));
    }
    // Only the notices and the works are checked for a documents package name, so it stays out of
    // the table.
    EXPECT_EQ(Perfil2021().tipos[TdmGera2021::tEDITAL].pacote.nomeDocumentos,
              QStringLiteral("EDITAL_TERMO_{municipio}_{orgao}_{mes}_{ano}"));
    EXPECT_EQ(Perfil2021().tipos[TdmGera2021::tOBRA].pacote.nomeDocumentos,
              QStringLiteral("FOTO_MEDICAO_{municipio}_{orgao}_{mes}_{ano}"));
}

// The monthly package has neither the bank reconciliation nor the pension
// statement; the statements offer the FUNDEF court orders, for which
// nothing is written.
TEST(Perfil2021, MonthlyAndStatementItems)
{
    const TPerfilAno& p = Perfil2021();
    const QStringList& am = p.tipos[TdmGera2021::tAM].itens;
    // filter matches the code anywhere in a label, case-sensitively, so a size of 0 proves that no
    // monthly item mentions it.
    for (const char* codigo : {"CONCIBANC", "DIPR", "PARTLIC"})
        EXPECT_EQ(am.filter(QLatin1String(codigo)).size(), 0) << codigo;
    // Positions count from 0 and labels from 1: at(1) is 4.02 and at(9) is 4.10. The dash is part
    // of the text: some labels have a long one, others a plain hyphen.
    EXPECT_EQ(am.at(1), QStringLiteral("4.02 PESSOA – Pessoas Físicas e Jurídicas"));
    EXPECT_EQ(am.at(9), QStringLiteral("4.10 ITEM – Itens das Licitações, Adesões, Dispensas, Inexigibilidades, "
                                       "Contratos e Notas Fiscais"));
    EXPECT_EQ(am.at(22), QStringLiteral("4.23 CAIXA - Caixa"));
    EXPECT_EQ(am.at(23), QStringLiteral("4.24 CUTE - Conta Única do Tesouro Municipal"));
    EXPECT_EQ(am.at(44), QStringLiteral("4.45 TCE - Tomadas de Contas Especiais"));
    // The last label's number agrees with the 46 items counted for this type in the first test.
    EXPECT_EQ(am.last(), QStringLiteral("4.46 CONSID – Considerações"));
    // Each item's number is its place.
    for (int i = 0; i < am.size(); ++i)
        EXPECT_TRUE(am.at(i).startsWith(QStringLiteral("4.%1 ").arg(i + 1, 2, 10, QLatin1Char('0')))) << am.at(i).toStdString();
    EXPECT_EQ(p.tipos[TdmGera2021::tDCASP].itens.last(), QStringLiteral("5.08 PREFUNDEF - Precatórios do FUNDEF"));
    // The item stays in the list the user sees, but looking up its writer by type and code gives a
    // null pointer.
    EXPECT_EQ(p.Escritor(TdmGera2021::tDCASP, QStringLiteral("PREFUNDEF")), nullptr);
}

// The engine's rules the year takes.
TEST(Perfil2021, EngineRules)
{
    const TPerfilAno& p = Perfil2021();
    EXPECT_EQ(p.codificacao, TCodificacaoSaida::AnsiSistema);
    EXPECT_FALSE(p.esvaziarComErros);
    EXPECT_TRUE(p.logChaveComLinha);
    EXPECT_EQ(p.logMaxArquivos, 500);
    EXPECT_FALSE(p.logMudoPorPara);
    // A lone carriage return, with no line feed.
    EXPECT_EQ(p.logSeparadorDetalhe, QStringLiteral("\r"));
    // The court's, not the profile's.
    EXPECT_EQ(TModuloGerador::kFonteTresDigitosAte, 2022);
    EXPECT_TRUE(p.descricoesItensUnicas);
    EXPECT_TRUE(p.validacoes.vinculoGrupo.empty());
}

// The window's side of each type: month or LRF option, "13" for the trial
// balance only, the controls it shows; the selection boxes' codes; the log
// page's status filter and its printout.
TEST(Perfil2021, TypeControlsAndSelectionBoxes)
{
    const TPerfilAno& p = Perfil2021();
    struct Tipo {
        int indice;
        // In the rows below exactly one of mes and lrf is true. mes13 is true only for the trial
        // balance, which has the month as well.
        bool mes, lrf, mes13;
        // Compared as an ordered list: the two controls of the notices must come in this order.
        QStringList controles;
    };
    const Tipo tipos[] = {
        {TdmGera2021::tIP, false, true, false, {}},
        {TdmGera2021::tAIP, true, false, false, {}},
        {TdmGera2021::tAM, true, false, false, {}},
        {TdmGera2021::tBALANCETE, true, false, true, {QStringLiteral("chkAtualizaSaldo")}},
        {TdmGera2021::tDCASP, false, true, false, {QStringLiteral("ckbGerarConsolidado")}},
        {TdmGera2021::tEDITAL, true, false, false, {QStringLiteral("pnlSequencia"), QStringLiteral("chkApenasObras")}},
        {TdmGera2021::tOBRA, true, false, false, {}},
    };
    for (const Tipo& t : tipos) {
        SCOPED_TRACE(t.indice);
        const TTipoGeracaoAno& tipo = p.tipos[size_t(t.indice)];
        EXPECT_EQ(tipo.mesAtivo, t.mes);
        EXPECT_EQ(tipo.lrfAtivo, t.lrf);
        EXPECT_EQ(tipo.mes13, t.mes13);
        EXPECT_EQ(tipo.controles, t.controles);
        // Only the monthly type has selection boxes, three of them, the same number as the setores
        // checked next.
        EXPECT_EQ(tipo.caixas.size(), t.indice == TdmGera2021::tAM ? 3u : 0u);
    }
    // Stops here on another size, because the lines below index setores 0 to 2.
    ASSERT_EQ(p.setores.size(), 3u);
    EXPECT_EQ(p.setores[0].codigos.size(), 11);
    EXPECT_EQ(p.setores[1].codigos.size(), 31);
    // These codes have no item in the monthly type either, so a box listing one would name an item
    // that type lacks.
    for (const char* codigo : {"CONCIBANC", "DIPR"})
        EXPECT_FALSE(p.setores[1].codigos.contains(QLatin1String(codigo))) << codigo;
    EXPECT_TRUE(p.setores[1].codigos.contains(QStringLiteral("SUPDEF")));
    EXPECT_EQ(p.setores[2].codigos, QStringList{QStringLiteral("CVC")});
    EXPECT_EQ(p.tipos[TdmGera2021::tEDITAL].pacote.pastaDocumentos, QStringLiteral("DOCUMENTOS_EDITAL/"));
    EXPECT_EQ(p.tipos[TdmGera2021::tOBRA].pacote.pastaDocumentos, QStringLiteral("DOCUMENTOS_OBRA/"));
    EXPECT_TRUE(p.statusComItemVazio);
    EXPECT_FALSE(p.imprimirComStatus);
    EXPECT_EQ(p.legendaFecharInicial, QStringLiteral("Fechar"));
}

// The run's checks by type (the month by its text only), the choices file's
// keys in their order (the month last) and the locks of a clean run: the
// movement lock on every client row.
TEST(Perfil2021, ChecksChoicesAndLocks)
{
    const TPerfilAno& p = Perfil2021();
    using T = TdmGera2021::TTipo;
    const TValidacoesAno& v = p.validacoes;
    EXPECT_EQ(v.entidade, TExigeEntidade::Confirmar);
    EXPECT_EQ(v.habitantes, (std::set<int>{T::tIP, T::tDCASP}));
    // The same five types that have the month active in the controls test. The other two, which
    // take the LRF option, are the ones under habitantes. Sets compare without regard to order.
    EXPECT_EQ(v.mesTexto, (std::set<int>{T::tAIP, T::tAM, T::tBALANCETE, T::tEDITAL, T::tOBRA}));
    EXPECT_TRUE(v.mesIndice.empty());
    EXPECT_EQ(v.boletimCaixa, std::set<int>{T::tAM});
    EXPECT_EQ(v.lancamentosDiario, std::set<int>{T::tBALANCETE});
    EXPECT_EQ(v.sequenciaRemessa, std::set<int>{T::tEDITAL});
    EXPECT_EQ(v.responsaveisLicitacao, std::set<int>{T::tAM});
    using C = TChaveEscolha;
    // A vector, unlike the sets above, so the order of the keys is part of the check. The extra
    // parentheses keep the commas inside the braces from splitting the macro's arguments.
    EXPECT_EQ(p.escolhas, (std::vector<C>{C::MUNICIPIO, C::CAMINHO, C::ENTIDADE, C::TIPODOC, C::TIPOLRF,
                                          C::CHLICITACAO, C::TAMANHO_EMP, C::TAMANHO_LIQ, C::SEQ_REMESSA_MES,
                                          C::LINK_EDITAL, C::MES}));
    EXPECT_EQ(p.travas.movimento, TTravaMovimento::TodasAsLinhas);
    // The movement lock goes with the type whose cash bulletin is checked above, and the journal
    // lock with the one whose journal entries are.
    EXPECT_EQ(p.travas.tiposMovimento, std::set<int>{T::tAM});
    EXPECT_EQ(p.travas.tiposDiario, std::set<int>{T::tBALANCETE});
    EXPECT_TRUE(p.travas.comprasAntes.empty());
    // The text is compared with {data} unfilled and with its carriage return between the two
    // sentences.
    EXPECT_EQ(p.travas.textoMovimento,
              QStringLiteral("As movimentações retroativas dos Módulos Contas e Compras até a data '{data}' serão "
                             "bloqueadas.\rEsse bloqueio pode ser alterado em: Módulo Contas > Parâmetros > Sistema > "
                             "Informações da Entidade."));
    EXPECT_EQ(p.travas.textoDiario, QStringLiteral("Trava do Diário atualizada para '{data}!'"));
    EXPECT_EQ(p.legendaRemover, QStringLiteral("Remover arquivos da pasta após zipar?"));
}

} // namespace PerfilTest2021_
