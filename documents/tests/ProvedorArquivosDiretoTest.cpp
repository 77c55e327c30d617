#include "AnexosTestUtil.h"
#include "core/testkit/TestInstalacao.h"
#include "documents/TKXFileManagerNavegacao.h"
#include "documents/TProvedorArquivosDireto.h"
#include "platform/base/Exception.h"
#include "platform/dataset/TClientDataSet.h"

#include <gtest/gtest.h>

namespace ProvedorArquivosDiretoTest_ {

using namespace AnexosTestUtil;

class ProvedorArquivosDireto : public ::testing::Test {
protected:
    TestInstalacao instalacao{QStringLiteral("2026"), false};
    BaseAnexos base;
    std::shared_ptr<ConfiguracaoTeste> cfg = [this] {
        auto c = std::make_shared<ConfiguracaoTeste>();
        c->BaseDados = base.Caminho();
        return c;
    }();
    TProvedorArquivosDireto provedor{cfg};

    qint64 cadastro = 0;
    qint64 raiz = 0;

    void SetUp() override
    {
        cadastro = provedor.GravarCadastro(QStringLiteral("CADOBRA"), QStringLiteral("12"), QStringLiteral("Obra 12"));
        raiz = provedor.GetPastaRaizId(cadastro);
    }

    qint64 Pasta(const QString& nome, qint64 pai)
    {
        TKXFileManagerPasta p;
        p.Descricao = nome;
        return provedor.GravarPasta(cadastro, p, pai);
    }

    TKXFileManagerArquivo Arquivo(const QString& nome, qint64 pasta, const QByteArray& bytes = "conteudo")
    {
        TKXFileManagerArquivo a;
        a.Nome = nome;
        a.Descricao = nome;
        a.PastaId = pasta;
        a.Conteudo = bytes;
        a.Tamanho = int(bytes.size());
        a.LoginInclusao = QStringLiteral("ANA");
        return a;
    }

    qint64 Grava(const QString& nome, qint64 pasta, const QByteArray& bytes = "conteudo")
    {
        TKXFileManagerArquivo a = Arquivo(nome, pasta, bytes);
        provedor.GravarArquivo(a, nullptr);
        return a.Id;
    }

    QStringList Linhas(const QString& sql)
    {
        provedor.Conexao().Close();
        return base.Linhas(sql);
    }
};

TEST_F(ProvedorArquivosDireto, ARecordGetsItsNamedRootAndNewFoldersAreSubfolders)
{
    EXPECT_GT(raiz, 0);
    EXPECT_EQ(Linhas(QStringLiteral("SELECT ORIGEM_CAD, TABELA_CAD, SISTEMA_CAD, LOGIN_INC_CAD FROM GR_CADASTRO")),
              QStringList{u"12|CADOBRA|KWIM|ANA"_qs});
    const qint64 medicoes = Pasta(u"Medições"_qs, raiz);
    const qint64 marco = Pasta(u"Março"_qs, medicoes);
    EXPECT_EQ(Linhas(QStringLiteral("SELECT DESCR_PAS, RAIZ_PAS FROM GR_PASTAS ORDER BY COD_PAS")),
              (QStringList{u"Obra 12|S"_qs, u"Medições|N"_qs, u"Março|N"_qs}));
    EXPECT_EQ(provedor.GetPastaRaizId(cadastro), raiz);
    EXPECT_EQ(provedor.GetSubPastaId(u"MEDIÇÕES"_qs, raiz), medicoes);
    EXPECT_EQ(provedor.GetSubPastaId(u"Março"_qs, raiz), 0);

    // Asked again under the same parent, the folder is reused; under another
    // parent a folder of its own is made, so no folder gains a second parent.
    EXPECT_EQ(Pasta(u"medições"_qs, raiz), medicoes);
    const qint64 outra = Pasta(u"Medições"_qs, marco);
    EXPECT_NE(outra, medicoes);
    EXPECT_EQ(Linhas(QStringLiteral("SELECT COUNT(*) FROM GR_RELACIONAMENTO_PASTAS GROUP BY FILHO_PAS_REP HAVING COUNT(*) > 1")),
              QStringList{});
    // A parent that does not exist: the folder is made without a link.
    const qint64 solta = Pasta(QStringLiteral("Solta"), 987654);
    EXPECT_EQ(Linhas(QStringLiteral("SELECT COUNT(*) FROM GR_RELACIONAMENTO_PASTAS WHERE FILHO_PAS_REP = %1").arg(solta)),
              QStringList{u"0"_qs});

    TListaPastas pastas;
    provedor.GetPastas(&pastas, raiz);
    ASSERT_EQ(pastas.size(), 1u);
    EXPECT_EQ(pastas[0]->Descricao, u"Medições"_qs);
    EXPECT_EQ(pastas[0]->Raiz, u"N"_qs);
    EXPECT_THROW(provedor.GetPastas(static_cast<TListaPastas*>(nullptr), raiz), EArgumentNilException);
    EXPECT_THROW(provedor.GetSubPastaId(QStringLiteral("  "), raiz), EArgumentException);
}

TEST_F(ProvedorArquivosDireto, FilesAreStoredReadBackListedUpdatedAndDeleted)
{
    const qint64 pasta = Pasta(QStringLiteral("Boletins"), raiz);
    QByteArray bytes;
    for (int i = 0; i < 70000; ++i)
        bytes.append(char(i * 7));
    const qint64 id = Grava(QStringLiteral("Boletim.PDF"), pasta, bytes);
    ASSERT_GT(id, 0);

    TKXFileManagerArquivo lido;
    provedor.GetArquivo(&lido, id);
    EXPECT_EQ(lido.Conteudo, bytes);
    EXPECT_EQ(lido.Nome, u"Boletim.PDF"_qs);
    EXPECT_EQ(lido.PastaId, pasta);
    EXPECT_EQ(lido.Exclui, u"S"_qs);
    EXPECT_TRUE(lido.DataInclusao.isValid());
    EXPECT_TRUE(TKXFileManagerArquivo::DataVazia(lido.DataAlteracao));

    // The same name in any letter case is refused in the folder, not elsewhere.
    TKXFileManagerArquivo repetido = Arquivo(QStringLiteral("boletim.pdf"), pasta);
    try {
        provedor.GravarArquivo(repetido, nullptr);
        ADD_FAILURE();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), u"Já existe um arquivo com o nome \"boletim.pdf\" salvo na mesma pasta."_qs);
    }
    EXPECT_GT(Grava(QStringLiteral("boletim.pdf"), raiz), 0);

    // An update that keeps the name is no duplicate of itself.
    lido.Conteudo = "novo";
    lido.Tamanho = 4;
    provedor.AtualizarArquivo(lido, nullptr);
    EXPECT_EQ(Linhas(QStringLiteral("SELECT CONTEUDO_ARQ, TAMANHO_ARQ FROM GR_ARQUIVOS WHERE COD_ARQ = %1").arg(id)),
              QStringList{u"novo|4"_qs});
    // Moved to another folder.
    lido.PastaId = raiz;
    lido.Nome = QStringLiteral("Boletim março.pdf");
    provedor.AtualizarArquivo(lido, nullptr);
    TListaArquivos naRaiz;
    provedor.GetArquivos(&naRaiz, raiz);
    ASSERT_EQ(naRaiz.size(), 2u);
    EXPECT_EQ(provedor.GetTotalArquivos(pasta), 2);
    EXPECT_EQ(provedor.GetTotalArquivos(raiz), 2);

    EXPECT_EQ(provedor.GetArquivoId(raiz, QStringLiteral("BOLETIM M")), id);
    EXPECT_EQ(provedor.GetArquivoId(raiz, QStringLiteral("relatorio")), 0);
    EXPECT_THROW(provedor.GetArquivoId(raiz, QStringLiteral(" ")), EArgumentException);
    EXPECT_EQ(provedor.GetArquivoNome(id), u"Boletim março.pdf"_qs);
    EXPECT_EQ(provedor.GetArquivoNome(999999), QString());

    provedor.ExcluirArquivo(id);
    EXPECT_EQ(provedor.GetArquivoNome(id), QString());
    try {
        provedor.ExcluirArquivo(id);
        ADD_FAILURE();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), u"Registro do arquivo não encontrado para exclusão."_qs);
    }
    TKXFileManagerArquivo protegido = Arquivo(QStringLiteral("contrato.pdf"), raiz);
    protegido.Exclui = QStringLiteral("n");
    provedor.GravarArquivo(protegido, nullptr);
    try {
        provedor.ExcluirArquivo(protegido.Id);
        ADD_FAILURE();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), u"Registro não pode ser excluído."_qs);
    }
}

TEST_F(ProvedorArquivosDireto, AFileLargerThanTheLimitIsRefused)
{
    cfg->TamanhoMaximo = 1024;
    EXPECT_GT(Grava(QStringLiteral("limite.bin"), raiz, QByteArray(1024, 'x')), 0);
    TKXFileManagerArquivo grande = Arquivo(QStringLiteral("grande.bin"), raiz, QByteArray(1025, 'x'));
    try {
        provedor.GravarArquivo(grande, nullptr);
        ADD_FAILURE();
    } catch (const EArgumentOutOfRangeException& e) {
        EXPECT_EQ(e.Message(),
                  u"Tamanho do arquivo maior do que o permitido. O tamanho máximo permitido é de 1024 Bytes"_qs);
    }
}

TEST_F(ProvedorArquivosDireto, EveryStoredFileIsTheLastOfItsYear)
{
    EXPECT_EQ(provedor.GetUltimoArquivoSincronizacao(2026), 0);
    Grava(QStringLiteral("a.txt"), raiz);
    const qint64 b = Grava(QStringLiteral("b.txt"), raiz);
    EXPECT_EQ(Linhas(QStringLiteral("SELECT SISTEMA_SIN, EXERCICIO_SIN, ULTIMO_COD_ARQ_SIN FROM GR_SINCRONIZACAO")),
              QStringList{QStringLiteral("KWIM|2026|%1").arg(b)});
    cfg->Exercicio = 2025;
    const qint64 c = Grava(QStringLiteral("c.txt"), raiz);
    EXPECT_EQ(provedor.GetUltimoArquivoSincronizacao(2026), b);
    EXPECT_EQ(provedor.GetUltimoArquivoSincronizacao(2025), c);
    // A year without a row: the largest of the system over every year.
    EXPECT_EQ(provedor.GetUltimoArquivoSincronizacao(2027), std::max(b, c));
}

TEST_F(ProvedorArquivosDireto, AFolderGoesWithEverythingBelowItOrNotAtAll)
{
    const qint64 a = Pasta(QStringLiteral("A"), raiz);
    const qint64 b = Pasta(QStringLiteral("B"), a);
    const qint64 c = Pasta(QStringLiteral("C"), b);
    const qint64 d = Pasta(QStringLiteral("D"), c);
    Grava(QStringLiteral("d.txt"), d);
    TKXFileManagerArquivo protegido = Arquivo(QStringLiteral("p.txt"), c);
    protegido.Exclui = QStringLiteral("N");
    provedor.GravarArquivo(protegido, nullptr);

    // A protected file three levels down keeps the whole branch.
    EXPECT_THROW(provedor.ExcluirPasta(a), std::exception);
    EXPECT_EQ(Linhas(QStringLiteral("SELECT COUNT(*) FROM GR_PASTAS")), QStringList{u"5"_qs});

    provedor.Conexao().Close();
    base.Executa({QStringLiteral("UPDATE GR_ARQUIVOS SET EXCLUIR_ARQ = 'S'")});
    provedor.ExcluirPasta(a);
    EXPECT_EQ(Linhas(QStringLiteral("SELECT DESCR_PAS FROM GR_PASTAS")), QStringList{u"Obra 12"_qs});
    EXPECT_EQ(Linhas(QStringLiteral("SELECT COUNT(*) FROM GR_ARQUIVOS")), QStringList{u"0"_qs});
    EXPECT_EQ(Linhas(QStringLiteral("SELECT COUNT(*) FROM GR_RELACIONAMENTO_PASTAS")), QStringList{u"0"_qs});

    const qint64 fixa = Pasta(QStringLiteral("Fixa"), raiz);
    provedor.Conexao().Close();
    base.Executa({QStringLiteral("UPDATE GR_PASTAS SET EXCLUIR_PAS = 'n', ALTERAR_PAS = 'n' WHERE COD_PAS = %1").arg(fixa)});
    for (const auto& [acao, texto] : std::vector<std::pair<std::function<void()>, QString>>{
             {[&] { provedor.ExcluirPasta(fixa); }, u"Essa pasta não pode ser excluída!"_qs},
             {[&] { provedor.AtualizarPasta(fixa, QStringLiteral("X")); }, u"Essa pasta não pode ser alterada!"_qs},
             {[&] { provedor.ExcluirPasta(424242); }, u"Pasta não encontrada!"_qs},
             {[&] { provedor.AtualizarPasta(424242, QStringLiteral("X")); }, u"Pasta não encontrada!"_qs}}) {
        try {
            acao();
            ADD_FAILURE() << texto.toStdString();
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), texto);
        }
    }
}

TEST_F(ProvedorArquivosDireto, ACycleInTheFolderLinksEndsTheWalk)
{
    const qint64 a = Pasta(QStringLiteral("A"), raiz);
    const qint64 b = Pasta(QStringLiteral("B"), a);
    provedor.Conexao().Close();
    base.Executa({QStringLiteral("INSERT INTO GR_RELACIONAMENTO_PASTAS (COD_REP, PAI_PAS_REP, FILHO_PAS_REP) VALUES (0, %1, %2)")
                      .arg(b)
                      .arg(a)});
    std::vector<qint64> lista;
    provedor.CarregarListaSubPastas({a}, lista);
    EXPECT_EQ(lista, (std::vector<qint64>{a, b}));
}

TEST_F(ProvedorArquivosDireto, DatasetsGetTheTableColumnsAndTheRowsFound)
{
    const qint64 id = Grava(QStringLiteral("foto.jpg"), raiz, "JPEG");
    TClientDataSet ds;
    provedor.GetArquivo(ds, id);
    ASSERT_TRUE(ds.Active());
    ASSERT_EQ(ds.RecordCount(), 1);
    EXPECT_EQ(ds.FieldByName(QStringLiteral("CONTEUDO_ARQ")).AsBytes(), QByteArray("JPEG"));
    EXPECT_EQ(ds.Fields().Count(), 14);

    provedor.GetArquivo(ds, 999999);
    EXPECT_TRUE(ds.Active());
    EXPECT_EQ(ds.Fields().Count(), 14);
    EXPECT_EQ(ds.RecordCount(), 0);

    TKXFileManagerNavegacao nav;
    nav.Empilhar(raiz);
    Pasta(QStringLiteral("Sub"), raiz);
    provedor.GetPastasEArquivos(nav);
    ASSERT_EQ(nav.Pastas.size(), 1u);
    ASSERT_EQ(nav.Arquivos.size(), 1u);
    EXPECT_EQ(nav.Arquivos[0]->Nome, u"foto.jpg"_qs);
}

} // namespace ProvedorArquivosDiretoTest_
