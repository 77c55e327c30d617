// 4.20 CONTRATOS: the contracts of the month and their items,
// allocations, signatories, amendments, apostilles and terminations, as the
// layouts without readjustment write them; record 10 in the year's fields.
// Unlike 2021: contDecLicitacao is 1 for a works execution and 3 only for a
// process whose kind begins with the waiver or the unenforceability (no
// legal ground of its own); record 13 sends no document kind of the
// representative and its checks name the CPF; an amendment's publication is
// that of its contract, date and term, and the amendments go by managing
// unit, contract and term.
#include "generators/2020/Registros2020.h"

#include "core/Funcoes.h"
#include "generators/common/arquivos/AM/CONTRATOS/Contratos.h"
#include "generators/common/arquivos/AM/CONTRATOS/ContratosSemReajuste.h"
#include "generators/common/modulo/CamposCds.h"

namespace CONTRATOS_2020_ {

using T10 = Escritores::TContrato10SemReajuste;
using Contratos::TRepresentante13;

// The layouts' record 10, the process number 12 characters wide.
const TTabelaCampos<T10>& Registro10()
{
    return Escritores::Campos10_CONTRATOS_Processo_12();
}

// Record 13 without the representative's document kind.
const TTabelaCampos<TRepresentante13>& Registro13()
{
    static const TTabelaCampos<TRepresentante13> t = [] {
        TTabelaCampos<TRepresentante13> c;
        for (const TCampo<TRepresentante13>& campo : Contratos::Campos_Representante13())
            if (QLatin1String(campo.nome) != QLatin1String("tipoDocRepresentante"))
                c.push_back(campo);
        return c;
    }();
    return t;
}

bool comeca(const QString& texto, std::initializer_list<const char*> inicios)
{
    for (const char* i : inicios)
        if (texto.startsWith(QString::fromUtf8(i)))
            return true;
    return false;
}

// contDecLicitacao: 4 an adhesion to a price registration, 1 a works
// execution, 3 a waiver or unenforceability, 2 a tender; 1 without process.
QString Origem(TClientDataSet& cds)
{
    using CamposCds::campo;
    const QString licit = campo(cds, "LICIT");
    if (campo(cds, "CARONA") == QLatin1String("S") && campo(cds, "REGISTROPRECO") == QLatin1String("S"))
        return QStringLiteral("4");
    if (campo(cds, "EXECUCAO_OBRA") == QLatin1String("1"))
        return QStringLiteral("1");
    if (comeca(licit, {"DISPENSA", "INEXIGIBILIDADE"}))
        return QStringLiteral("3");
    if (comeca(licit, {"MAT / SERV", "OBRA", "LEIL", "PREGÃO"}))
        return QStringLiteral("2");
    return QStringLiteral("1");
}

// Record 13 of CdsAux3's current row: the contractor and its
// representative's CPF, checked against the contracting signatory's (two
// blank ones count as equal).
void Registro13_Do_Contrato(TModuloGerador& dm, const Contratos::TContrato& c)
{
    using CamposCds::campo;
    const QString codtip = campo(dm.CdsAux3, "CODTIP");
    const QString cpf = Somente_Numeros(campo(dm.CdsAux3, "CPF"));
    if (c.cpfSignatario.trimmed() == cpf.trimmed())
        dm.Gravar_Log({QStringLiteral("(13) CPF DO REPRESENTANTE LEGAL DO CONTRATADO"),
                       QStringLiteral("CONTRATO: ") + c.codigo
                           + QStringLiteral(". O CPF DO RESPONSÁVEL CONTRATANTE NÃO PODE SER IGUAL AO CPF DO "
                                            "REPRESENTANTE LEGAL DO CONTRATADO (INFORMADO NO BOTÃO TERMO DE CIÊNCIA)"),
                       QStringLiteral("INFORMAR EM: MÓDULO CONTAS - CAD. AUXILIARES - CONTRATOS"), false});
    if (cpf.isEmpty())
        dm.Gravar_Log({QStringLiteral("CPF do Representante Legal do contratado, do Contrato: ") + c.codigo,
                       QStringLiteral("NÃO INFORMADO."),
                       QStringLiteral("Informar em: Módulo Contas - Cad. Auxiliares - Contratos - Termo de Ciência, "
                                      "Tipo de assinatura '(F) Fornecedor' "),
                       false});
    const TRepresentante13 v{.chave = c.chave,
                             .tipoContratado = codtip == QLatin1String("01") || codtip == QLatin1String("02")
                                 ? Contratos::Tipo_Documento(codtip)
                                 : QString(),
                             .documentoContratado = Somente_Numeros(campo(dm.CdsAux3, "INSMF")),
                             .nomeContratadoEstrangeiro = QString(),
                             .codtipRepresentante = std::nullopt,
                             .documentoRepresentante = cpf};
    dm.Gravar_Linha(Formata_Registro(Registro13(), v), true);
}

// The publication sent to the court of the amendment's contract, date and
// term, the earliest first: `coluna` of it.
QString Publicacao(const char* coluna, const char* nome)
{
    return QStringLiteral("(SELECT FIRST 1 p.") + QLatin1String(coluna)
           + QStringLiteral(" FROM contratos_publicacoes p WHERE p.contrato = t.contrato AND p.dtlan = t.dtlan "
                            "AND p.termo = t.termo AND p.db = t.db AND p.envia_tce = 'S' "
                            "ORDER BY p.dtpub NULLS LAST, p.pk_contratos_publicacoes) AS ")
           + QLatin1String(nome);
}

const Escritores::TProprioSemReajuste kProprio{.origem = Origem,
                                               .registro13 = Registro13_Do_Contrato,
                                               .publicacaoAditamento = Publicacao,
                                               .ordemAditamentos = "4, 2, 10"};

} // namespace CONTRATOS_2020_

std::vector<TTabelaRegistro> CONTRATOS_2020_::Tabelas()
{
    std::vector<TTabelaRegistro> t = Escritores::Tabelas_CONTRATOS_Sem_Reajuste(Registro10());
    for (TTabelaRegistro& r : t)
        if (r.registro == QLatin1String("13"))
            r = Descrever(QStringLiteral("CONTRATOS"), QStringLiteral("13"), Registro13());
    return t;
}

void CONTRATOS_2020_::GeraAM_CONTRATOS(TModuloGerador& dm)
{
    Escritores::GeraAM_CONTRATOS_Sem_Reajuste(dm, Registro10(), kProprio);
}
