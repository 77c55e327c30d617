#include "registrations/TdmDeducaoReceita.h"

#include "core/Configuracao.h"
#include "core/FuncoesMensagens.h"
#include "core/TDM.h"
#include "platform/base/Exception.h"
#include "platform/db/TFDConnection.h"
#include "registrations/GravacaoCadastro.h"

TdmDeducaoReceita::TdmDeducaoReceita()
{
    QrDed.setSQL(QStringLiteral(
        "SELECT D.CODRE, D.CODRE_REF, "
        "(SELECT FIRST 1 R.NOMRE FROM RECTAB R WHERE R.CODRE = D.CODRE) AS NOMRE, "
        "D.VALOR, D.COD_TCE FROM RECORC_DEDUCOES D ORDER BY D.CODRE_REF, D.CODRE"));
    DspDed.setDataSet(&QrDed);
    DspDed.AllowCommandText = true;
    DspDed.UpdateMode = TUpdateMode::upWhereKeyOnly;
    DspDed.OnGetTableName = [] { return QStringLiteral("RECORC_DEDUCOES"); };
    CdsDed.setProvider(&DspDed);
    CdsDed.AfterOpen = [](TDataSet& ds) {
        // The deduction is found by its two codes as they were read.
        const TProviderFlags chave = TProviderFlag::pfInUpdate | TProviderFlag::pfInWhere | TProviderFlag::pfInKey;
        const TProviderFlags escrito = TProviderFlag::pfInUpdate | TProviderFlag::pfInWhere;
        for (const auto& f : ds.Fields()) {
            const QString nome = f->FieldName().toUpper();
            if (nome == QLatin1String("CODRE") || nome == QLatin1String("CODRE_REF"))
                f->setProviderFlags(chave);
            else if (nome == QLatin1String("VALOR") || nome == QLatin1String("COD_TCE"))
                f->setProviderFlags(escrito);
            else
                f->setProviderFlags({});
            f->setReadOnly(nome != QLatin1String("COD_TCE"));
        }
        if (TField* f = ds.FindField(QStringLiteral("VALOR")))
            f->setDisplayFormat(QStringLiteral("#,0.00"));
    };
    // Rows are neither added nor deleted here.
    CdsDed.BeforeInsert = [](TDataSet&) { throw EAbort(); };
    CdsDed.BeforeDelete = [](TDataSet&) { throw EAbort(); };
    CdsDed.OnReconcileError = [](TClientDataSet&, const Exception& erro, TUpdateKind, TReconcileAction&) {
        Trata_Erro_BD(erro.Message());
    };

    CdsRec.FieldDefs().Add(QStringLiteral("CODRE"), TFieldType::ftString, 21);
    CdsRec.FieldDefs().Add(QStringLiteral("NOMRE"), TFieldType::ftString, 200);
    CdsRec.FieldDefs().Add(QStringLiteral("TIPO"), TFieldType::ftString, 1);
    CdsRec.OnFilterRecord = [](TDataSet& ds, bool& aceita) {
        aceita = ds.FieldByName(QStringLiteral("TIPO")).AsString() == QLatin1String("A");
    };
    CdsRec.setFiltered(true);

    registra(QrDed, QStringLiteral("QrDed"));
    registra(CdsDed, QStringLiteral("CdsDed"));
}

TdmDeducaoReceita::~TdmDeducaoReceita() = default;

std::vector<TdmDeducaoReceita::TReceita> TdmDeducaoReceita::Receitas(int exercicio)
{
    if (exercicio > 2017)
        return {
            {"95.1112.01.1.1", "Imposto sobre a Propriedade Territorial Rural - Municípios Conveniados - Principal", "A"},
            {"95.1718.01.2.1", "Cota-Parte do Fundo de Participação dos Municípios - Cota Mensal - Principal", "A"},
            {"95.1718.01.5.1", "Cota-Parte do Imposto Sobre a Propriedade Territorial Rural - Principal", "A"},
            {"95.1718.06.1.1", "Transferência Financeira do ICMS – Desoneração – L.C. Nº 87/96 - Principal", "A"},
            {"95.1728.01.1.1", "Cota-Parte do ICMS - Principal", "A"},
            {"95.1728.01.2.1", "Cota-Parte do IPVA - Principal", "A"},
            {"95.1728.01.3.1", "Cota-Parte do IPI - Municípios - Principal", "A"},
        };
    return {
        {"95.1112.01.01", "Dedução de Receita para Formação do FUNDEB – ITR – Municípios Conveniados", "A"},
        {"95.1721.01.00", "Dedução das Receitas de Transferências da União", "S"},
        {"95.1721.01.02", "Dedução de Receita para Formação do FUNDEB - FPM", "A"},
        {"95.1721.01.05", "Dedução de Receita para Formação do FUNDEB - ITR", "A"},
        {"95.1721.36.00", "Dedução de Receita para Formação do FUNDEB - ICMS Desoneração – LC N° 87/96", "A"},
        {"95.1722.01.00", "Dedução das Receitas de Transferência dos Estados", "S"},
        {"95.1722.01.01", "Dedução de Receita para Formação do FUNDEB - ICMS", "A"},
        {"95.1722.01.02", "Dedução de Receita para Formação do FUNDEB - IPVA", "A"},
        {"95.1722.01.04", "Dedução de Receita para Formação do FUNDEB - IPI sobre Exportação", "A"},
    };
}

QString TdmDeducaoReceita::CodigoForaDaLista(const QString& codigo)
{
    return QStringLiteral("O código ") + codigo
           + QStringLiteral(" não está na lista de receitas do FUNDEB do TCE para este exercício!");
}

int TdmDeducaoReceita::exercicio()
{
    if (!DM)
        return 0;
    if (!DM->QRCliente.Active())
        DM->QRCliente.Open();
    return DM->QRCliente.FieldByName(QStringLiteral("MEXER")).AsString().trimmed().toInt();
}

void TdmDeducaoReceita::iniciaFormDedu()
{
    CdsDed.Close();
    CdsDed.Open();
}

void TdmDeducaoReceita::insereReceitas()
{
    CdsRec.Close();
    CdsRec.setFiltered(false);
    CdsRec.CreateDataSet();
    for (const TReceita& r : Receitas(exercicio()))
        CdsRec.AppendRecord({Variant(r.codre), Variant(r.nomre), Variant(r.tipo)});
    CdsRec.setFiltered(true);
    CdsRec.First();
}

bool TdmDeducaoReceita::gravaCodTCE()
{
    if (!CdsDed.Active() || CdsDed.IsEmpty() || !CdsRec.Active() || CdsRec.IsEmpty())
        return false;
    CdsDed.Edit();
    CdsDed.FieldByName(QStringLiteral("COD_TCE")).setValue(CdsRec.FieldByName(QStringLiteral("CODRE")).Value());
    CdsDed.Post();
    return aplicaAlteracoes();
}

void TdmDeducaoReceita::DefineCodigoDigitado(TField& campo, const QString& texto)
{
    const QString codigo = texto.trimmed();
    if (codigo.isEmpty()) {
        campo.Clear();
        return;
    }
    for (const TReceita& r : Receitas(exercicio()))
        if (r.tipo == QLatin1String("A") && r.codre == codigo) {
            campo.setAsString(r.codre);
            return;
        }
    throw Exception(CodigoForaDaLista(codigo));
}

bool TdmDeducaoReceita::aplicaAlteracoes()
{
    TFDConnection& conexao = *Conexao();
    try {
        if (EmEdicao(CdsDed))
            CdsDed.Post();
        if (CdsDed.ChangeCount() == 0)
            return true;
        if (!AplicaNumaTransacao(conexao, {&CdsDed}, Erros))
            return false;
    } catch (const std::exception& e) {
        DesfazTransacao(conexao);
        Mensagem_OK(TextoDe(e), mtError);
        return false;
    }
    return true;
}
