/*
 * Drives TdmCadResponsavel against a test database seeded with two TABEMPRESA rows and checks what
 * lands in RESPONSAVEIS, in the module's datasets and in the dialogs. abreTela fills RESPONSAVEIS
 * from the role columns of TABEMPRESA, and FazSQLResponsavel then loads cdsLista, which lista()
 * reads back. Single rows are edited in CdsResponsavel between inserir or selecionaRegistro and
 * salvar, cancelar or excluir, while separate SQL on DM->Conexao confirms what was really stored.
 * The expected codes 1 to 6 follow from the seed, so a change there shifts the numbers in several
 * tests.
 */
#include "core/TDM.h"
#include "core/testkit/TestInstalacao.h"
#include "platform/base/Exception.h"
#include "platform/db/TFDConnection.h"
#include "platform/testkit/Printers.h"
#include "platform/ui/ScriptedDialogService.h"
#include "registrations/TdmCadResponsavel.h"

#include <gtest/gtest.h>

namespace CadResponsavelTest_ {

// Two entities: the city hall with five named roles (the treasurer's name
// only blanks) and the chamber with its head alone.
const QStringList kEntidades = {
    QStringLiteral(
        "INSERT INTO TABEMPRESA (EMPRESA, NOME, NOME_CONT, CPF_CONT, RG_CONT, RG_EMISSOR_CONT, END_CONT, BAIRRO_CONT, "
        "CIDADE_CONT, UF_CONT, CEP_CONT, FONE_CONT, FILIACAO_CONT, EMAIL_CONT, CRC_CONT, CRC_CONT_UF, CARGO_CONTADOR, "
        "INIMANDATO_CONTADOR, FIMMANDATO_CONTADOR, NOME_TESOU, NOME_ORDENA, CARGO_ORDENA, END_ORDENA, NOME_FINAN, "
        "NOME_AUTORID, FILIACAO_AUTORID, NOME_GESTOR, CARGO_GESTOR, FONE_GESTOR) VALUES (1, 'PREFEITURA MUNICIPAL', "
        "'HELENA MARQUES COSTA', '111.444.777-35', 'MG-12.345.678', 'SSP/MG', 'Rua 12 de Maio, 345', 'Centro', "
        "'Vale das Acácias', 'MG', '35000000', '(31) 3821-0001', 'Maria Costa', 'contabilidade@vale.mg.gov.br', "
        "'MG-098765', 'MG', 'CONTADORA', '2025-01-01', '2028-12-31', '   ', 'JOSÉ ORDENADOR', 'SECRETÁRIO', "
        "'Av. Brasil 1500', 'ANA FINANÇAS', 'PAULO AUTORIDADE', 'Pai e Mãe', 'ANTÔNIO PREFEITO', 'PREFEITO', "
        "'31 38210000')"),
    QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME, NOME_GESTOR) VALUES (2, 'CÂMARA MUNICIPAL', 'CARLA PRESIDENTE')"),
};

// Each test gets its own instance, so triggers, exceptions and rows made by one test are set up
// from the seed again in the next. The constructor seeds the year's database, creates DM and only
// then the module.
class CadResponsavel : public ::testing::Test {
protected:
    CadResponsavel() : inst(QStringLiteral("2025"), false)
    {
        // The client row goes first and carries the same year, 2025, as the installation; the
        // entity rows are appended behind it and run in that order.
        QStringList comandos{QStringLiteral("INSERT INTO CADCLI (PK_CADCLI, CLNT1, MEXER) VALUES (1, 'PREFEITURA', '2025')")};
        comandos << kEntidades;
        inst.Executa(inst.Ano(), comandos);
        inst.CriaDM();
        dm = std::make_unique<TdmCadResponsavel>();
    }

    // Reads through DM's connection rather than the module's datasets, so a test sees what the
    // database holds and not what is still pending in memory.
    static Variant valor(const QString& sql, const std::vector<Variant>& p = {})
    {
        return DM->Conexao.ExecSQLScalar(sql, p);
    }
    // The column name is spliced into the SQL because an identifier cannot be a bound parameter;
    // the code is bound. CODIGO alone finds the row since the codes run on across both entities. A
    // null comes back as "<null>" so that it cannot pass for an empty text.
    static QString texto(int codigo, const char* coluna)
    {
        const Variant v = valor(QStringLiteral("SELECT %1 FROM RESPONSAVEIS WHERE CODIGO = :C").arg(QLatin1String(coluna)),
                                {Variant(qint64(codigo))});
        return v.isNull() ? QStringLiteral("<null>") : v.toString();
    }
    // Gives each listed row as "entity/code type", for example "2/6 GESTOR", in the dataset's own
    // order. The walk leaves cdsLista at its end, so a test that needs a current row must position
    // it again.
    QStringList lista()
    {
        QStringList r;
        for (dm->cdsLista.First(); !dm->cdsLista.Eof(); dm->cdsLista.Next())
            r << dm->cdsLista.FieldByName(QStringLiteral("EMPRESA")).AsString() + QLatin1Char('/')
                     + dm->cdsLista.FieldByName(QStringLiteral("CODIGO")).AsString() + QLatin1Char(' ')
                     + dm->cdsLista.FieldByName(QStringLiteral("TIPO_RELAT")).AsString();
        return r;
    }

    // Members are built in this order and destroyed in reverse: dm goes first, while the
    // installation and the scripted dialogs still exist, and the scope ends before the service it
    // refers to.
    ScriptedDialogService dialogos;
    DialogServiceScope escopo{dialogos};
    TestInstalacao inst;
    std::unique_ptr<TdmCadResponsavel> dm;
};

// Entity 1 has six role names in the seed but gives five rows, because the treasurer's is only
// blanks. Numbering does not restart per entity: the second one's head gets 6, not 1.
const QStringList kPrimeiroPreenchimento = {
    QStringLiteral("1/1 CONTADOR"),   QStringLiteral("1/2 ORDENADOR"),  QStringLiteral("1/3 FINANÇAS"),
    QStringLiteral("1/4 AUTORIDADE"), QStringLiteral("1/5 GESTOR"),     QStringLiteral("2/6 GESTOR")};

TEST_F(CadResponsavel, TheFirstOpeningFillsOneRowPerNamedRoleInOrder)
{
    // The opening fills the table and the blank search then loads the whole list; lista() reads
    // only what that search left in cdsLista.
    dm->abreTela();
    dm->FazSQLResponsavel(QString(), 1, false);
    EXPECT_EQ(lista(), kPrimeiroPreenchimento);

    // The accountant: every column from the entity window's, the register's
    // state from the column that window edits.
    const std::pair<const char*, const char*> contador[] = {
        {"NOME", "HELENA MARQUES COSTA"}, {"CARGO", "CONTADORA"},        {"RG", "MG-12.345.678"},
        {"ORGAO_EXP", "SSP/MG"},          {"CPF", "111.444.777-35"},     {"ENDERECO", "Rua 12 de Maio, 345"},
        {"NUMERO", "345"},                {"BAIRRO", "Centro"},          {"MUNICIPIO", "Vale das Acácias"},
        {"ESTADO", "MG"},                 {"CEP", "35000000"},           {"DDDFONE", "31"},
        {"FONE", "38210001"},             {"FILIACAO", "Maria Costa"},   {"EMAIL", "contabilidade@vale.mg.gov.br"},
        {"CRC", "MG-098765"},             {"UF_CRC", "MG"},              {"DATA_INICIO", "01/01/2025"},
        {"DATA_FIM", "31/12/2028"},       {"MATRICULA", "<null>"},       {"COMPLEMENTO", "<null>"},
        {"ATIVO", "<null>"}};
    // Derived columns are the ones to watch: "(31) 3821-0001" splits into 31 and 38210001, and the
    // street number is 345, not the 12 inside the street's name. Columns without a source in
    // TABEMPRESA must stay null, not empty.
    for (const auto& [coluna, esperado] : contador)
        EXPECT_EQ(texto(1, coluna), QString::fromUtf8(esperado)) << coluna;
    EXPECT_EQ(texto(2, "NUMERO"), QStringLiteral("1500"));
    EXPECT_EQ(texto(2, "CARGO"), QStringLiteral("SECRETÁRIO"));
    // The seed holds an accountant's registration only for code 1, so the other roles must not
    // inherit it.
    EXPECT_EQ(texto(2, "CRC"), QStringLiteral("<null>"));
    EXPECT_EQ(texto(4, "FILIACAO"), QStringLiteral("Pai e Mãe"));
    // The head of the body has no parents' column.
    EXPECT_EQ(texto(5, "FILIACAO"), QStringLiteral("<null>"));
    // This phone is typed as "31 38210000", without brackets or hyphen, and must split the same
    // way as the accountant's.
    EXPECT_EQ(texto(5, "DDDFONE"), QStringLiteral("31"));
    EXPECT_EQ(texto(5, "FONE"), QStringLiteral("38210000"));
    EXPECT_EQ(texto(6, "EMPRESA"), QStringLiteral("2"));

    // Later openings add nothing, even when the holders change.
    inst.Executa(inst.Ano(), {QStringLiteral("UPDATE TABEMPRESA SET NOME_TESOU = 'NOVO TESOUREIRO' WHERE EMPRESA = 1")});
    // The treasurer's name was blank at the first fill, so a fill that looked for missing roles
    // would now add a seventh row. The count of 6 shows that it does not.
    dm->abreTela();
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM RESPONSAVEIS")).toInt64(), 6);
}

TEST_F(CadResponsavel, AFillThatFailsHalfwayKeepsNothingAndCompletesNextTime)
{
    // The database refuses the third row.
    DM->Conexao.ExecSQL(QStringLiteral("CREATE EXCEPTION TESTE_RESP 'recusado'"));
    // Rows 1 and 2 go in before ANA FINANÇAS is refused, which makes the failure fall in the
    // middle of the fill. The accented name must match the seed exactly or the trigger never
    // fires.
    DM->Conexao.ExecSQL(QStringLiteral("CREATE TRIGGER TESTE_RESP_BI FOR RESPONSAVEIS ACTIVE BEFORE INSERT POSITION 9 "
                                       "AS BEGIN IF (NEW.NOME = 'ANA FINANÇAS') THEN EXCEPTION TESTE_RESP; END"));
    dm->abreTela();
    // Zero rather than two: the rows accepted before the refusal are rolled back too. Had they
    // stayed, the next opening could take the table for already filled.
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM RESPONSAVEIS")).toInt64(), 0);
    EXPECT_FALSE(DM->Conexao.InTransaction());
    // The failure neither escapes abreTela nor shows a dialog.
    EXPECT_TRUE(dialogos.Calls().empty());

    // With the obstacle gone, the next opening fills everything, and the codes start at 1 again.
    DM->Conexao.ExecSQL(QStringLiteral("DROP TRIGGER TESTE_RESP_BI"));
    dm->abreTela();
    dm->FazSQLResponsavel(QString(), 1, false);
    EXPECT_EQ(lista(), kPrimeiroPreenchimento);
}

TEST(CadResponsavelPartes, TheAddressNumberIsItsLastGroupOfDigits)
{
    // Only the last four digits of the last group are kept, so "123456" gives "3456". In the
    // apartment address the last group is 301, not the house number 12, and an address without
    // digits gives an empty text.
    const std::pair<const char*, const char*> casos[] = {
        {"Rua 12 de Maio, 345", "345"}, {"Av. Brasil 1500", "1500"}, {"Rua Sem Número", ""},
        {"Rodovia MG-050, km 123456", "3456"}, {"Rua 7 de Setembro, 12 - apto 301", "301"}, {"", ""}};
    for (const auto& [endereco, numero] : casos)
        EXPECT_EQ(TdmCadResponsavel::NumeroDoEndereco(QString::fromUtf8(endereco)), QString::fromLatin1(numero))
            << endereco;
    struct Fone {
        const char* fone;
        const char* ddd;
        const char* numero;
    };
    // Punctuation is dropped, the first two digits become the area code and the rest the number.
    // The length is not checked: "3821" gives 38 and 21.
    const Fone fones[] = {{"(31) 3821-0001", "31", "38210001"},
                          {"(31) 98765-4321", "31", "987654321"},
                          {"3821", "38", "21"},
                          {"", "", ""}};
    for (const Fone& f : fones) {
        EXPECT_EQ(TdmCadResponsavel::DDDDoTelefone(QString::fromLatin1(f.fone)), QString::fromLatin1(f.ddd)) << f.fone;
        EXPECT_EQ(TdmCadResponsavel::NumeroDoTelefone(QString::fromLatin1(f.fone)), QString::fromLatin1(f.numero))
            << f.fone;
    }
}

TEST_F(CadResponsavel, TheChecksBeforeASave)
{
    // An empty mensagem marks a case that must pass; foco is the name of the control that should
    // receive the focus after a failure.
    struct Caso {
        const char* entidade;
        const char* cpf;
        const char* cargo;
        const char* mensagem;
        const char* foco;
    };
    // Each failing case has a single fault, so the table does not fix the order of the checks. The
    // CPF ending in 24 has a wrong check digit, while 111.111.111-11 satisfies the check-digit
    // arithmetic and must be refused for its repeated digits. An empty CPF is accepted.
    const Caso casos[] = {
        {" ", "529.982.247-25", "GESTOR", "Código da Empresa do Responsável precisa ser Informado!", "Dbedit17"},
        {"1", "529.982.247-24", "GESTOR", "CPF do Responsável Inválido!", "DBEdit9"},
        {"1", "111.111.111-11", "GESTOR", "CPF do Responsável Inválido!", "DBEdit9"},
        {"1", "", "", "Tipo de Cargo necessário informar!", "ComboRelat"},
        {"1", "", "GESTOR", "", ""},
        {"1", "529.982.247-25", "CONTADOR", "", ""},
    };
    // One module runs through all the cases, so the passing ones at the end also prove that
    // validaCampos clears the message and focus left by the failure before them.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.mensagem);
        dm->camposTela = {QString::fromLatin1(c.entidade), QString::fromLatin1(c.cpf), QString::fromLatin1(c.cargo)};
        EXPECT_EQ(dm->validaCampos(), *c.mensagem == 0);
        EXPECT_EQ(dm->MsgErro, QString::fromUtf8(c.mensagem));
        EXPECT_EQ(dm->ComponenteFocus, QString::fromLatin1(c.foco));
    }
}

TEST_F(CadResponsavel, ANewPersonTakesTheNextCodeOfTheWholeTable)
{
    dm->abreTela();
    QString proximo;
    // The code is handed back through the argument. Entity 1 ends at 5 and entity 2 at 6, so the
    // highest code of the table gives 7.
    dm->AchaProxRegistro(proximo);
    EXPECT_EQ(proximo, QStringLiteral("7"));
    dm->inserir();
    dm->CdsResponsavel.FieldByName(QStringLiteral("EMPRESA")).setAsInteger(2);
    dm->CdsResponsavel.FieldByName(QStringLiteral("CODIGO")).setAsString(proximo);
    dm->CdsResponsavel.FieldByName(QStringLiteral("NOME")).setAsString(QStringLiteral("NOVO CONTROLE"));
    dm->CdsResponsavel.FieldByName(QStringLiteral("TIPO_RELAT")).setAsString(QStringLiteral("CONTROLE INTERNO"));
    dm->salvar();
    EXPECT_EQ(texto(7, "EMPRESA"), QStringLiteral("2"));
    EXPECT_EQ(texto(7, "TIPO_RELAT"), QStringLiteral("CONTROLE INTERNO"));
    // The test never sets PK_RESPONSAVEIS, so the key has to be supplied on the way to the
    // database.
    EXPECT_NE(texto(7, "PK_RESPONSAVEIS"), QStringLiteral("<null>"));
    dm->AchaProxRegistro(proximo);
    EXPECT_EQ(proximo, QStringLiteral("8"));
}

TEST_F(CadResponsavel, ARefusedSaveRollsBackKeepsTheRowAndSaysWhy)
{
    dm->abreTela();
    // Another workstation took code 7 first.
    dm->inserir();
    dm->CdsResponsavel.FieldByName(QStringLiteral("EMPRESA")).setAsInteger(1);
    dm->CdsResponsavel.FieldByName(QStringLiteral("CODIGO")).setAsInteger(7);
    dm->CdsResponsavel.FieldByName(QStringLiteral("NOME")).setAsString(QStringLiteral("DIGITADO"));
    // This row goes in by plain SQL after inserir, so the pending row knows nothing of it and the
    // clash appears only in salvar.
    inst.Executa(inst.Ano(), {QStringLiteral("INSERT INTO RESPONSAVEIS (EMPRESA, CODIGO, NOME) VALUES (1, 7, 'OUTRO')")});
    try {
        dm->salvar();
        ADD_FAILURE() << "a refused row must not pass for saved";
    } catch (const Exception& e) {
        // Either wording is accepted, as the message may name the primary key or a unique
        // constraint.
        EXPECT_TRUE(e.Message().contains(QStringLiteral("PRIMARY"), Qt::CaseInsensitive)
                    || e.Message().contains(QStringLiteral("unique"), Qt::CaseInsensitive))
            << e.Message().toStdString();
    }
    EXPECT_FALSE(DM->Conexao.InTransaction());
    EXPECT_EQ(dm->Erros, 1);
    // The typed row stays pending after the rollback, so the user can correct the code and save
    // again without retyping.
    EXPECT_EQ(dm->CdsResponsavel.ChangeCount(), 1);
    EXPECT_EQ(dm->CdsResponsavel.FieldByName(QStringLiteral("NOME")).AsString(), QStringLiteral("DIGITADO"));
    EXPECT_EQ(texto(7, "NOME"), QStringLiteral("OUTRO"));
    // Only cancelar gives up the pending row; the refused save did not.
    dm->cancelar();
    EXPECT_EQ(dm->CdsResponsavel.ChangeCount(), 0);
}

TEST_F(CadResponsavel, ARefusedDeletionBringsTheRowBack)
{
    dm->abreTela();
    dm->FazSQLResponsavel(QStringLiteral("1"), 0, true);
    // The search by code 1 fills just the list; this call brings the person into CdsResponsavel,
    // the dataset that excluir works on.
    dm->selecionaRegistro();
    DM->Conexao.ExecSQL(QStringLiteral("CREATE EXCEPTION TESTE_EXCLUI 'não pode'"));
    DM->Conexao.ExecSQL(QStringLiteral(
        "CREATE TRIGGER TESTE_RESP_BD FOR RESPONSAVEIS ACTIVE BEFORE DELETE AS BEGIN EXCEPTION TESTE_EXCLUI; END"));
    EXPECT_THROW(dm->excluir(), Exception);
    // The row must be back in memory as well as in the table, or the screen would show a deletion
    // that never happened.
    EXPECT_EQ(dm->CdsResponsavel.RecordCount(), 1);
    EXPECT_EQ(dm->CdsResponsavel.FieldByName(QStringLiteral("NOME")).AsString(), QStringLiteral("HELENA MARQUES COSTA"));
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM RESPONSAVEIS")).toInt64(), 6);
}

TEST_F(CadResponsavel, TheSearchBindsWhatIsTyped)
{
    dm->abreTela();
    // A text of blanks counts as no filter, so all six rows come back.
    dm->FazSQLResponsavel(QStringLiteral("   "), 1, false);
    EXPECT_EQ(dm->cdsLista.RecordCount(), 6);
    // With 1 as the second argument the search is by name: it ignores case and matches inside the
    // text, finding "CARLA PRESIDENTE".
    dm->FazSQLResponsavel(QStringLiteral("presidente"), 1, true);
    EXPECT_EQ(lista(), QStringList{QStringLiteral("2/6 GESTOR")});
    // Were the text pasted into the SQL, the quote would end the literal and the condition would
    // match every row. Bound, it is just a name nobody has.
    dm->FazSQLResponsavel(QStringLiteral("' OR 1=1 --"), 1, true);
    EXPECT_EQ(dm->cdsLista.RecordCount(), 0);
    dm->FazSQLResponsavel(QStringLiteral("4"), 0, true);
    EXPECT_EQ(lista(), QStringList{QStringLiteral("1/4 AUTORIDADE")});
    // With 0 the search is by code, and a text that is not a number raises an exception instead of
    // giving an empty list.
    EXPECT_THROW(dm->FazSQLResponsavel(QStringLiteral("abc"), 0, true), Exception);
}

} // namespace CadResponsavelTest_
