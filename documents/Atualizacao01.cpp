// The text of upgrade 01 of the attachment database: folder groups become
// folder links. Statements are separated by "^"; bodies keep their ";".
#include "documents/TProvedorArquivosDireto.h"

#include "core/TFDScripts.h"
#include "platform/base/Exception.h"
#include "platform/db/TFDQuery.h"

#include <optional>
#include <vector>

QString TProvedorArquivosDireto::GetScriptAtualizacao01()
{
    return QStringLiteral(R"SQL(
ALTER TABLE GR_PASTAS DROP CONSTRAINT PK_GR_PASTAS_AGRUPAMENTO^
ALTER TABLE GR_AGRUPAMENTO DROP CONSTRAINT FK_GR_AGRUPAMENTO_AGRUPAMENTO^
ALTER TABLE GR_AGRUPAMENTO DROP CONSTRAINT FK_GR_AGRUPAMENTO_CADASTRO^
DROP TRIGGER GR_AGRUPAMENTO_AI0^
DROP TRIGGER GR_AGRUPAMENTO_BI0^
DROP TRIGGER GR_AGRUPAMENTO_BU0^
ALTER TABLE GR_AGRUPAMENTO DROP CONSTRAINT PK_GR_AGRUPAMENTO^
ALTER TABLE GR_PASTAS ADD COD_CAD_PAS BINT^
ALTER TABLE GR_PASTAS ADD RAIZ_PAS VC1 DEFAULT 'N'^
ALTER TABLE GR_PASTAS ADD CONSTRAINT FK_GR_PASTAS_GR_CADASTROS FOREIGN KEY (COD_CAD_PAS) REFERENCES GR_CADASTRO (COD_CAD) ON UPDATE CASCADE ON DELETE CASCADE^
UPDATE GR_PASTAS PAS SET
  PAS.COD_CAD_PAS = (SELECT AGR.COD_CAD_AGR FROM GR_AGRUPAMENTO AGR WHERE AGR.COD_AGR = PAS.COD_AGR_PAS),
  PAS.RAIZ_PAS = (SELECT AGR.RAIZ_AGR FROM GR_AGRUPAMENTO AGR WHERE AGR.COD_AGR = PAS.COD_AGR_PAS)^
CREATE OR ALTER TRIGGER GR_CADASTRO_AI0 FOR GR_CADASTRO ACTIVE AFTER INSERT POSITION 0 AS
BEGIN
  INSERT INTO GR_PASTAS (COD_PAS, DESCR_PAS, COD_CAD_PAS, RAIZ_PAS, LOGIN_INC_PAS, DTA_INC_PAS)
  VALUES (0, '\', NEW.COD_CAD, 'S', NEW.LOGIN_INC_CAD, NEW.DTA_INC_CAD);
END^
CREATE TABLE GR_RELACIONAMENTO_PASTAS (
  COD_REP BINT NOT NULL,
  PAI_PAS_REP BINT,
  FILHO_PAS_REP BINT)^
CREATE GENERATOR GEN_GR_RELACIONAMENTO_PASTAS^
ALTER TABLE GR_RELACIONAMENTO_PASTAS ADD CONSTRAINT PK_GR_RELACIONAMENTO_PASTAS PRIMARY KEY (COD_REP)^
ALTER TABLE GR_RELACIONAMENTO_PASTAS ADD CONSTRAINT FK_GR_RELACIONAMENTO_PASTAS_PAI FOREIGN KEY (PAI_PAS_REP) REFERENCES GR_PASTAS (COD_PAS) ON UPDATE CASCADE ON DELETE CASCADE^
ALTER TABLE GR_RELACIONAMENTO_PASTAS ADD CONSTRAINT FK_GR_RELACIONAMENTO_PASTAS_FIL FOREIGN KEY (FILHO_PAS_REP) REFERENCES GR_PASTAS (COD_PAS) ON UPDATE CASCADE ON DELETE CASCADE^
CREATE OR ALTER TRIGGER GR_RELACIONAMENTO_PASTAS_BI0 FOR GR_RELACIONAMENTO_PASTAS ACTIVE BEFORE INSERT POSITION 0 AS
BEGIN
  IF (NEW.COD_REP IS NULL OR NEW.COD_REP = 0) THEN
    NEW.COD_REP = GEN_ID(GEN_GR_RELACIONAMENTO_PASTAS, 1);
END^
CREATE OR ALTER PROCEDURE PREENCHE_RELACIONAMENTO AS
  DECLARE VARIABLE PASTA_PAI BIGINT;
  DECLARE VARIABLE PASTA_FILHO BIGINT;
BEGIN
  FOR SELECT PAS.COD_PAS,
             (SELECT FIRST 1 PAI.COD_PAS FROM GR_PASTAS PAI WHERE PAI.COD_AGR_PAS = AGR.COD_AGR_AGR)
        FROM GR_AGRUPAMENTO AGR
        INNER JOIN GR_PASTAS PAS ON PAS.COD_AGR_PAS = AGR.COD_AGR
        INTO :PASTA_FILHO, :PASTA_PAI
  DO
  BEGIN
    IF (PASTA_PAI IS NOT NULL AND PASTA_PAI <> 0) THEN
      INSERT INTO GR_RELACIONAMENTO_PASTAS (COD_REP, PAI_PAS_REP, FILHO_PAS_REP) VALUES (0, :PASTA_PAI, :PASTA_FILHO);
  END
END^
EXECUTE PROCEDURE PREENCHE_RELACIONAMENTO^
DROP PROCEDURE PREENCHE_RELACIONAMENTO^
ALTER TABLE GR_PASTAS DROP COD_AGR_PAS^
DROP SEQUENCE GEN_GR_AGRUPAMENTO^
ALTER TABLE GR_PASTAS ADD ALTERAR_PAS VC1 DEFAULT 'S'^
ALTER TABLE GR_PASTAS ADD EXCLUIR_PAS VC1 DEFAULT 'S'^
ALTER TABLE GR_PASTAS ADD ABRIR_PAS VC1 DEFAULT 'S'^
ALTER TABLE GR_PASTAS ADD CRIAR_PAS VC1 DEFAULT 'S'^
ALTER TABLE GR_PASTAS ADD UPLOAD_PAS VC1 DEFAULT 'S'^
ALTER TABLE GR_PASTAS ADD FILE_SIZE_PAS INTER^
ALTER TABLE GR_ARQUIVOS ADD DOWNLOAD_ARQ VC1 DEFAULT 'S'^
ALTER TABLE GR_ARQUIVOS ADD ALTERAR_ARQ VC1 DEFAULT 'S'^
ALTER TABLE GR_ARQUIVOS ADD EXCLUIR_ARQ VC1 DEFAULT 'S'^
UPDATE GR_ARQUIVOS SET EXCLUIR_ARQ = PERMITE_EXCLUSAO^
CREATE OR ALTER TRIGGER GR_ARQUIVOS_BD0 FOR GR_ARQUIVOS ACTIVE BEFORE DELETE POSITION 0 AS
BEGIN
  IF (UPPER(OLD.EXCLUIR_ARQ) = 'N') THEN
    EXCEPTION EXCLUSAO_NAO_PERMITIDA;
END^
ALTER TABLE GR_ARQUIVOS DROP PERMITE_EXCLUSAO^
ALTER TABLE GR_ARQUIVOS ALTER COLUMN CONTEUDO_INT TO CONTEUDO_ARQ^
ALTER TABLE GR_ARQUIVOS DROP CAMINHO_ARQ^
UPDATE GR_PASTAS SET ALTERAR_PAS = 'S', EXCLUIR_PAS = 'S', ABRIR_PAS = 'S', CRIAR_PAS = 'S', UPLOAD_PAS = 'S'^
UPDATE GR_ARQUIVOS SET ALTERAR_ARQ = 'S', DOWNLOAD_ARQ = 'S'^
UPDATE GR_ARQUIVOS SET EXCLUIR_ARQ = 'S' WHERE EXCLUIR_ARQ IS NULL^
ALTER TABLE GR_ARQUIVOS ALTER COLUMN DTA_ALT_ARQ POSITION 14^
ALTER TABLE GR_ARQUIVOS ALTER COLUMN LOGIN_ALT_ARQ POSITION 13^
ALTER TABLE GR_ARQUIVOS ALTER COLUMN DTA_INC_ARQ POSITION 12^
ALTER TABLE GR_ARQUIVOS ALTER COLUMN LOGIN_INC_ARQ POSITION 11^
ALTER TABLE GR_PASTAS ALTER COLUMN DTA_ALT_PAS POSITION 14^
ALTER TABLE GR_PASTAS ALTER COLUMN LOGIN_ALT_PAS POSITION 13^
ALTER TABLE GR_PASTAS ALTER COLUMN DTA_INC_PAS POSITION 12^
ALTER TABLE GR_PASTAS ALTER COLUMN LOGIN_INC_PAS POSITION 11^
DROP TABLE GR_AGRUPAMENTO^
)SQL");
}

namespace Atualizacao01_ {

// The script's statements (1-based) in three units the engine can run each in
// one transaction: what only adds, what moves the data into it, and what
// removes the older layout. Metadata a unit creates is usable only after it
// commits, hence the split.
const std::vector<int> kAcrescimos{8, 9, 10, 13, 14, 15, 16, 17, 18, 24, 25, 26, 27, 28, 29, 30, 31, 32};
const std::vector<int> kDados{11, 19, 20, 21, 33, 38, 39, 40};
const std::vector<int> kRemocoes{1, 2, 3, 4, 5, 6, 7, 12, 22, 23, 34, 35, 36, 37, 41, 42, 43, 44, 45, 46, 47, 48, 49};

// Undoes the first unit once it committed: the older layout never had these.
const char* const kDesfazAcrescimos[] = {
    "DROP TRIGGER GR_RELACIONAMENTO_PASTAS_BI0",
    "DROP TABLE GR_RELACIONAMENTO_PASTAS",
    "DROP GENERATOR GEN_GR_RELACIONAMENTO_PASTAS",
    "ALTER TABLE GR_PASTAS DROP CONSTRAINT FK_GR_PASTAS_GR_CADASTROS",
    "ALTER TABLE GR_PASTAS DROP COD_CAD_PAS, DROP RAIZ_PAS, DROP ALTERAR_PAS, DROP EXCLUIR_PAS, DROP ABRIR_PAS, "
    "DROP CRIAR_PAS, DROP UPLOAD_PAS, DROP FILE_SIZE_PAS",
    "ALTER TABLE GR_ARQUIVOS DROP DOWNLOAD_ARQ, DROP ALTERAR_ARQ, DROP EXCLUIR_ARQ",
};

QStringList instrucoes(const QString& script)
{
    QStringList lista;
    for (const QString& parte : script.split(QLatin1Char('^')))
        if (!parte.trimmed().isEmpty())
            lista << parte.trimmed();
    return lista;
}

bool existeTabela(TFDConnection& c, const QString& tabela)
{
    TFDQuery q(&c);
    q.setSQL(QStringLiteral("SELECT FIRST 1 R.RDB$RELATION_NAME AS RELATION_NAME FROM RDB$RELATIONS R WHERE "
                            "R.RDB$RELATION_NAME = :TABELA"));
    q.ParamByName(QStringLiteral("TABELA")).setAsString(tabela);
    q.Open();
    return !q.IsEmpty();
}

struct TFalha {
    int instrucao;
    QString erro;
};

// Runs the statements in one transaction on a fresh attachment.
std::optional<TFalha> unidade(TFDConnection& c, const QStringList& todas, const std::vector<int>& numeros)
{
    c.Close();
    c.Open();
    c.StartTransaction();
    int atual = 0;
    try {
        for (int n : numeros) {
            atual = n;
            c.ExecSQL(todas.at(n - 1));
        }
        atual = 0;
        c.Commit();
        return std::nullopt;
    } catch (const std::exception& e) {
        try {
            c.Rollback();
        } catch (...) {
        }
        return TFalha{atual, QString::fromUtf8(e.what())};
    }
}

QString textoFalha(const TFalha& f)
{
    return f.instrucao > 0 ? QStringLiteral("instrução %1: %2").arg(f.instrucao).arg(f.erro)
                           : QStringLiteral("confirmação: %1").arg(f.erro);
}

} // namespace Atualizacao01_

void TProvedorArquivosDireto::Atualizacao01RelacionamentoPastas(const QString& Servidor, const QString& Porta,
                                                                const QString& BaseDados, const QString& CaminhoDLL)
{
    using namespace Atualizacao01_;
    TFDScripts manutencao;
    manutencao._paramsConfig.Server_Port_Database = TextoConexao(Servidor, Porta, BaseDados);
    manutencao._paramsConfig.User_Name = FConfiguracao->GetUsuarioBanco();
    manutencao._paramsConfig.Password = FConfiguracao->GetSenhaBanco();
    if (!CaminhoDLL.trimmed().isEmpty())
        manutencao._paramsConfig.ClientLib = CaminhoDLL;
    manutencao.setParamsConfig();
    if (!manutencao.testCnx(false))
        return;
    TFDConnection& c = manutencao.Conexao();
    const bool antigo = existeTabela(c, QStringLiteral("GR_AGRUPAMENTO"));
    const bool atual = existeTabela(c, QStringLiteral("GR_RELACIONAMENTO_PASTAS"));
    if (!antigo || atual) {
        c.Close();
        return;
    }

    const QStringList todas = instrucoes(GetScriptAtualizacao01());
    std::optional<TFalha> falha = unidade(c, todas, kAcrescimos);
    bool desfazer = false;
    if (!falha) {
        desfazer = true;
        falha = unidade(c, todas, kDados);
        if (!falha)
            falha = unidade(c, todas, kRemocoes);
    }
    if (!falha) {
        c.Close();
        return;
    }
    QString restauracao;
    if (desfazer) {
        try {
            c.Close();
            c.Open();
            c.StartTransaction();
            for (const char* sql : kDesfazAcrescimos)
                c.ExecSQL(QString::fromLatin1(sql));
            c.Commit();
        } catch (const std::exception& e) {
            try {
                c.Rollback();
            } catch (...) {
            }
            restauracao = QString::fromUtf8(e.what());
        }
    }
    try {
        c.Close();
    } catch (...) {
    }
    if (!restauracao.isEmpty())
        throw Exception(QStringLiteral("A atualização 01 do banco de anexos falhou (%1) e o banco não pôde voltar ao formato "
                                       "anterior (%2). Entre em contato com o suporte antes de usar os anexos.")
                            .arg(textoFalha(*falha), restauracao));
    throw Exception(QStringLiteral("A atualização 01 do banco de anexos não foi concluída e o banco foi mantido como estava "
                                   "(%1).")
                        .arg(textoFalha(*falha)));
}
