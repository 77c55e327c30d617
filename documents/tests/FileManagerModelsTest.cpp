#include "documents/filebrowser/FileManagerTypes.h"
#include "documents/filebrowser/TFileManagerConfig.h"
#include "documents/filebrowser/TFunctions.h"
#include "documents/filebrowser/TGrArquivo.h"
#include "documents/filebrowser/TGrCadastro.h"
#include "documents/filebrowser/TGrPasta.h"

#include <QJsonArray>
#include <gtest/gtest.h>

namespace FileManagerModelsTest_ {

TEST(FileManagerModels, TheNameSetterNormalisesAndKeepsOneExtension)
{
    const struct {
        QString value, nome, extension;
    } cases[] = {
        {QStringLiteral("a-b c.txt"), QStringLiteral("a_b_c.txt"), QStringLiteral(".txt")},
        {QStringLiteral("Ata.pdf"), QStringLiteral("ata.pdf"), QStringLiteral(".pdf")},
        // The extension in upper case is the same extension: not appended again.
        {QStringLiteral("Relatório Final.PDF"), QStringLiteral("relatorio_final.pdf"), QStringLiteral(".PDF")},
        {QStringLiteral("Ação 1+2%,x:y\\z/w.docx"), QStringLiteral("acao_1_2__x_y_z_w.docx"), QStringLiteral(".docx")},
        {QStringLiteral("Çédula Ñ"), QStringLiteral("cedula_n"), QString()},
    };
    for (const auto& c : cases) {
        TGrArquivo a;
        a.SetNome(c.value);
        EXPECT_EQ(a.Nome(), c.nome) << c.value.toStdString();
        EXPECT_EQ(a.Extension(), c.extension) << c.value.toStdString();
    }
}

TEST(FileManagerModels, ANewNameWithoutExtensionKeepsTheOldOne)
{
    TGrArquivo a;
    a.SetNome(QStringLiteral("Contrato.pdf"));
    a.SetNome(QStringLiteral("Contrato Assinado"));
    EXPECT_EQ(a.Nome(), QStringLiteral("contrato_assinado.pdf"));
    a.SetNome(QStringLiteral("Planilha.xlsx"));
    EXPECT_EQ(a.Nome(), QStringLiteral("planilha.xlsx"));
    EXPECT_EQ(a.Extension(), QStringLiteral(".xlsx"));
}

TEST(FileManagerModels, FileSizesAreShownInTheLargestUnitBelowTheSize)
{
    const struct {
        qint64 size;
        const char* text;
    } cases[] = {
        {0, "0 Bytes"},           {1024, "1024 Bytes"},       {1025, "1 KB"},
        {1536, "1,5 KB"},         {1048576, "1024 KB"},       {5242885, "5 MB"},
        {1610612736, "1,5 GB"},   {1000, "1000 Bytes"},       {1126, "1,1 KB"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TFunctions::FormatFileSize(c.size), QString::fromUtf8(c.text)) << c.size;
}

TEST(FileManagerModels, TokenSettersPutTheSchemeInFrontOnlyWhenMissing)
{
    auto& cfg = TFileManagerConfig::GetInstance();
    cfg.Reiniciar();
    const struct {
        QString value, stored;
    } cases[] = {
        {QStringLiteral("abc"), QStringLiteral("bearer abc")},
        {QStringLiteral("Bearer xyz"), QStringLiteral("Bearer xyz")},
        {QStringLiteral("BEARER k"), QStringLiteral("BEARER k")},
        {QStringLiteral("   "), QStringLiteral("BEARER k")},
        {QString(), QStringLiteral("BEARER k")},
    };
    for (const auto& c : cases) {
        cfg.SetAccessToken(c.value);
        cfg.SetRefreshToken(c.value);
        EXPECT_EQ(cfg.AccessToken(), c.stored) << c.value.toStdString();
        EXPECT_EQ(cfg.RefreshToken(), c.stored) << c.value.toStdString();
    }
    cfg.Reiniciar();
    EXPECT_TRUE(cfg.AccessToken().isEmpty());
    EXPECT_TRUE(cfg.ShowNovaPasta());
    EXPECT_TRUE(cfg.ShowSubPastas());
}

TEST(FileManagerModels, ConstructorsGiveTheDefaultsOfTheRecords)
{
    const TGrArquivo novo;
    EXPECT_EQ(novo.Download() + novo.Alterar() + novo.Excluir() + novo.AssinarVertical(), QStringLiteral("SSSS"));
    EXPECT_EQ(novo.Ocerizar() + novo.Ocerizado() + novo.Assinar() + novo.Oculto() + novo.EhPades(),
              QStringLiteral("NNNNN"));
    EXPECT_TRUE(novo.ValidarDuplicado());

    const TGrArquivo nomeado(QStringLiteral("Ata Final.PDF"), 7);
    EXPECT_EQ(nomeado.Id(), 7);
    EXPECT_EQ(nomeado.Nome(), QStringLiteral("Ata Final.PDF"));
    EXPECT_FALSE(nomeado.ValidarDuplicado());
    EXPECT_TRUE((nomeado.Download() + nomeado.Alterar() + nomeado.Excluir()).isEmpty());

    const TGrPasta pasta;
    EXPECT_EQ(pasta.Alterar() + pasta.Excluir() + pasta.Abrir() + pasta.Criar() + pasta.Upload(),
              QStringLiteral("SSSSS"));
    EXPECT_EQ(pasta.Oculto() + pasta.Raiz(), QStringLiteral("NN"));

    TGrCadastro cadastro;
    EXPECT_TRUE(cadastro.FatherRegisters().isEmpty());
    EXPECT_EQ(&cadastro.AddFatherId(QStringLiteral("3")).AddFatherId(QStringLiteral("4")), &cadastro);
    EXPECT_EQ(cadastro.FatherRegisters(), QStringList({QStringLiteral("3"), QStringLiteral("4")}));
}

TEST(FileManagerModels, AFileGoesOutWithTheApiKeysAndWithoutEmptyTexts)
{
    TGrArquivo a;
    a.SetId(12);
    a.SetIdPasta(3);
    a.SetNome(QStringLiteral("Ata.pdf"));
    a.SetDescricao(QStringLiteral("Ata da reunião"));
    a.SetTamanho(2048);
    a.SetPath(QStringLiteral("/tmp/Ata.pdf"));
    a.SetDataInclusao(QDateTime(QDate(2024, 5, 2), QTime(13, 4, 5), Qt::UTC));
    const QJsonObject o = a.ToJson();
    EXPECT_EQ(o.value(QLatin1String("cod_arq")).toInteger(), 12);
    EXPECT_EQ(o.value(QLatin1String("cod_pas_arq")).toInteger(), 3);
    EXPECT_EQ(o.value(QLatin1String("nome_arq")).toString(), QStringLiteral("ata.pdf"));
    EXPECT_EQ(o.value(QLatin1String("descricao_arq")).toString(), QStringLiteral("Ata da reunião"));
    EXPECT_EQ(o.value(QLatin1String("tamanho_arq")).toInt(), 2048);
    EXPECT_EQ(o.value(QLatin1String("download_arq")).toString(), QStringLiteral("S"));
    EXPECT_EQ(o.value(QLatin1String("validar_duplicado_arq")).toBool(false), true);
    EXPECT_EQ(o.value(QLatin1String("dta_inc_arq")).toString(), QStringLiteral("2024-05-02T13:04:05.000Z"));
    for (const char* absent : {"content_type_arq", "temporario_arq", "data_expiracao_arq"})
        EXPECT_FALSE(o.contains(QLatin1String(absent))) << absent;
    for (const QString& k : o.keys())
        EXPECT_FALSE(o.value(k).toString() == QLatin1String("/tmp/Ata.pdf")) << "the local path never leaves";

    const TGrArquivo back = TGrArquivo::FromJson(o);
    EXPECT_EQ(back.Id(), 12);
    EXPECT_EQ(back.Nome(), QStringLiteral("ata.pdf"));
    EXPECT_EQ(back.DataInclusao().toUTC(), a.DataInclusao());
    EXPECT_TRUE(back.ValidarDuplicado());
}

TEST(FileManagerModels, ARegistrationCarriesItsRootFolderNested)
{
    TGrCadastro c;
    c.SetOrigem(QStringLiteral("123"));
    c.SetTabela(QStringLiteral("CONTRATOS"));
    c.SetSistema(QStringLiteral("KWIM"));
    c.MainFolder().SetDescricao(QStringLiteral("Contrato 123"));
    QJsonObject o = c.ToJson();
    EXPECT_EQ(o.value(QLatin1String("origem_cad")).toString(), QStringLiteral("123"));
    EXPECT_EQ(o.value(QLatin1String("tabela_cad")).toString(), QStringLiteral("CONTRATOS"));
    EXPECT_EQ(o.value(QLatin1String("sistema_cad")).toString(), QStringLiteral("KWIM"));
    EXPECT_EQ(o.value(QLatin1String("mainFolder")).toObject().value(QLatin1String("descr_pas")).toString(),
              QStringLiteral("Contrato 123"));
    EXPECT_FALSE(o.contains(QLatin1String("fatherRegisters")));
    c.AddFatherId(QStringLiteral("9"));
    EXPECT_EQ(c.ToJson().value(QLatin1String("fatherRegisters")).toArray(), QJsonArray{QStringLiteral("9")});

    const TGrCadastro reply = TGrCadastro::FromJson(QJsonObject{{QStringLiteral("cod_cad"), 41},
        {QStringLiteral("cod_pas"), 77}, {QStringLiteral("descr_pas"), QStringLiteral("Arquivos")}});
    EXPECT_EQ(reply.Id(), 41);
    EXPECT_EQ(reply.MainFolder().Id(), 77);
    EXPECT_EQ(reply.MainFolder().Descricao(), QStringLiteral("Arquivos"));
}

TEST(FileManagerModels, PermissionSetsAnswerTheFlagsOfTheApi)
{
    TFolderPermissions p{TFolderPermission::OPEN, TFolderPermission::UPLOAD};
    EXPECT_EQ(p.PermissaoSN(TFolderPermission::OPEN), QStringLiteral("S"));
    EXPECT_EQ(p.PermissaoSN(TFolderPermission::CREATE), QStringLiteral("N"));
    p.Fill();
    EXPECT_EQ(p, TFolderPermissions::All());
    for (auto m : {TFolderPermission::UPDATE, TFolderPermission::DELETE, TFolderPermission::CREATE,
                   TFolderPermission::OPEN, TFolderPermission::UPLOAD})
        EXPECT_TRUE(p.Contains(m));
    p.Clear();
    EXPECT_TRUE(p.IsEmpty());
    EXPECT_EQ(TFilePermissions::All().PermissaoSN(TFilePermission::DOWNLOAD), QStringLiteral("S"));
}

} // namespace FileManagerModelsTest_
