// 5.09 CONTRATOS, what the years write alike of the contracts: their
// sources, their items (11), allocations (12) and the walk over the
// contractor's signatories; the helpers of the terms that follow are in
// ContratosTermos.cpp, the record 10 and terms of the 37-field layouts in
// ContratosDoMes.cpp.
#include "generators/common/arquivos/AM/CONTRATOS/Contratos.h"

#include "core/Funcoes.h"
#include "core/FuncoesTexto.h"
#include "core/TCadCli.h"
#include "core/TDM.h"

#include <QDate>
#include <cmath>
#include <vector>

namespace Contratos_ {

using CamposCds::campo;

// Kept as UTF-8 bytes because of its accent, so it must be turned into a QString with fromUtf8; a
// Latin-1 conversion would garble the Ã.
const char* const kNaoInformado = "NÃO INFORMADO.";

// Only logs and returns. The caller goes on and writes its record with whatever value it has, so a
// missing field is reported without stopping the file.
void erro(TModuloGerador& dm, const QString& campo, const QString& descricao, const QString& resolver)
{
    dm.Gravar_Log({campo, descricao, resolver, false});
}

// An item of the contract: CdsAux1's current row.
void registro11(TModuloGerador& dm, const Contratos::TContrato& c)
{
    // This call logs what is missing as well as formatting the fields, so calling it twice for an
    // item would double its messages. It reads the same current row of CdsAux1 as the rest of the
    // line, which the caller must have positioned.
    const QString obra = Contratos::Campos_Item_Obra(dm, dm.CdsAux1, QStringLiteral("(11)"), c.natureza, c.codigo);
    dm.Gravar_Linha(
        Formata_Campo(QStringLiteral("TF"), 2, QStringLiteral("11")) + Formata_Campo(QStringLiteral("ST"), 15, c.chave)
            + Formata_Campo(
                QStringLiteral("ST"), 4,
                Somente_Numeros(Contratos::Lote_Item(campo(dm.CdsAux1, "DISCR7"), campo(dm.CdsAux1, "LOTELIC"))))
            + obra
            + Formata_Campo(QStringLiteral("VL4"), 14,
                            Formata_Valor(dm.CdsAux1.FieldByName(QStringLiteral("QUANTIDADE")).AsFloat(), 4))
            + Formata_Campo(QStringLiteral("VL4"), 14,
                            Formata_Valor(dm.CdsAux1.FieldByName(QStringLiteral("VALORUNITARIO")).AsFloat(), 4)),
        true);
}

} // namespace Contratos_

// A contract belongs to the month when its signature or its sending date falls in it, or its
// rectification date does and it is marked as rectified. One signed in January and rectified on 10
// March is therefore selected in both months. The contracts, items, allocations and signatories
// all use this condition, so a change here keeps the four selections in step. The outer
// parentheses around the ORs are needed, or the entity's condition would bind to the first date
// only.
QString Contratos::SQL_Contratos_Do_Periodo(const QString& alias)
{
    const QString a = alias + QLatin1Char('.');
    return QStringLiteral(" ") + a + QStringLiteral("empresa = :EMPRESA AND ((") + a
        + QStringLiteral("dtassi BETWEEN :INI AND :FIM) OR (") + a
        + QStringLiteral("dtenvio_tce BETWEEN :INI AND :FIM) OR (") + a + QStringLiteral("houve_retif = 'S' AND ") + a
        + QStringLiteral("dtretif BETWEEN :INI AND :FIM)) AND ") + SQL_Contrato_Usual(alias)
        + TModuloGerador::SQL_Da_Base(alias);
}

// Leaves out the contracts marked ataregpreco S, those of type R and those whose debit account
// starts with 7123109. The COALESCE on the first and the last lets a contract with nothing filled
// in pass: against a null the comparison would be unknown and the row would drop out.
QString Contratos::SQL_Contrato_Usual(const QString& alias)
{
    const QString a = alias + QLatin1Char('.');
    return QStringLiteral(" COALESCE(") + a + QStringLiteral("ataregpreco, 'N') <> 'S' AND ") + a
        + QStringLiteral("tipo_contrato <> 'R' AND COALESCE(") + a
        + QStringLiteral("balco_debito, 'X') NOT LIKE '7123109%' ");
}

Contratos::TValores Contratos::Valores_Contratos(const TModuloGerador& dm)
{
    // First day of the month being generated. The last day is found by going one month ahead and
    // one day back, which follows the length of the month: 1 February 2024 goes to 1 March and
    // back to 29 February.
    const QDate ini(dm.AnoAtu.toInt(), dm.mesAtu.toInt(), 1);
    TValores v {{QStringLiteral("EMPRESA"), Variant(qint64(dm.CodEntidade))},
                {QStringLiteral("INI"), Variant(ini)},
                {QStringLiteral("FIM"), Variant(ini.addMonths(1).addDays(-1))}};
    // The alias here is a dummy, used only to learn whether the base's clause is in force. :DB is
    // then bound exactly when the statements built with that clause name it.
    if (!TModuloGerador::SQL_Da_Base(QStringLiteral("x")).isEmpty())
        v.emplace_back(QStringLiteral("DB"), Variant(qint64(DM->CadCli->DB())));
    return v;
}

// Joins the digits of the year to those of the first four characters of the code: 2024 and 0123/24
// give 20240123. The cut comes before the digits are picked, so a letter or sign within those four
// characters makes the key shorter: 12-A contributes just 12.
QString Contratos::Chave_Contrato(const QString& ano, const QString& codigo)
{
    return Somente_Numeros(ano) + Somente_Numeros(codigo.left(4));
}

// Finds out whether the column exists by selecting it. A table without rows passes too, since only
// a failing statement leads to the ALTER TABLE.
void Contratos::Garantir_Unidade_Anterior(TModuloGerador& dm)
{
    try {
        dm.sqlBusca.Close();
        dm.sqlBusca.setSQL(QStringLiteral("select first 1 UNIDADE_TCE_ANT from CONTRATOS"));
        dm.sqlBusca.Open();
        dm.sqlBusca.Close();
    } catch (const std::exception&) {
        // The query is closed again before it takes new text, because the failure may have come at
        // any point of the probe. An error in the ALTER TABLE itself is not caught here and
        // reaches the caller.
        dm.sqlBusca.Close();
        dm.sqlBusca.setSQL(QStringLiteral("ALTER TABLE CONTRATOS ADD UNIDADE_TCE_ANT VARCHAR(8)"));
        dm.sqlBusca.ExecSQL();
    }
}

// Opens the contracts into CdsAux. The joins are all LEFT, so a contract without supplier, bidding
// or managing unit still has its row, with those columns null. Where several rows could match,
// subqueries pick one: the first responsible by key for cpfsignatario and the earliest publication
// for dtpub. A plain join on those tables would repeat the contract.
void Contratos::Abrir_Contratos(TModuloGerador& dm, const TValores& valores)
{
    dm.Abrir_Consulta(
        QStringLiteral(
            "SELECT DISTINCT con.codigo, con.ano, con.dtassi, con.vigeni, con.vigenf, con.valcon, con.tipo_instru, "
            "con.dtpubl, con.veicpub, con.db, con.reajuste, con.datareajuste, con.periodicidadereajuste, "
            "con.tipocriterioreajuste, con.dsccriterioreajuste, con.indicereajuste, con.dscindicereajuste, "
            "con.houve_retif, con.contrato_xml, con.contratonum, con.tipoco, con.objeto_completo, con.objeto, "
            "cl.objeti, con.regexe, con.forpag, con.multa_rescisoria, con.multa_inadimplencia, con.garant, "
            "con.tipoprazo_tce, con.prazo_tce, con.codlo_gestor, tu.codtce AS tu_codtce, tu.orgao AS tu_orgao, "
            "tu.unidade AS tu_unidade, df.codtip, df.insmf, df.estrangeiro_doc, cl.numlic, cl.proclic, "
            "cl.codtce AS cl_codtce, cl.numero AS cl_numero, cl.ano AS cl_ano, cl.dthom, cl.unidade_tce, "
            "cl.execucao_obra, cl.chamadapub, cl.registropreco, cl.artigo_inciso, cl.carona, cl.processo_data, "
            "cl.orgaoresplic_tce, ml.descmodlei, cl.licit, con.fundlegal, ff.audesp_numero AS orgao_gestor, "
            "(SELECT FIRST 1 rf.audesp_numero FROM contratos_responsavel r JOIN desfor rf ON rf.codif = r.codif "
            "AND rf.db = r.db WHERE r.numero = con.codigo AND r.db = con.db ORDER BY r.pk_contratos_responsavel) "
            "AS cpfsignatario, "
            "(SELECT MIN(p.dtpub) FROM publiclic p WHERE p.numlic = cl.numlic AND p.db = cl.db) AS dtpub "
            "FROM contratos con "
            "LEFT JOIN desfor df ON df.codif = con.codif AND df.db = con.db "
            "LEFT JOIN cadlicitacao lc ON lc.pk_cadlicitacao = con.fk_cadlicitacao "
            "LEFT JOIN cadlic cl ON cl.pk_cadlic = lc.fk_cadlic "
            "LEFT JOIN modlicano ma ON ma.pk_modlicano = cl.fk_modlicano "
            "LEFT JOIN modlic ml ON ml.pk_modlic = ma.fk_modlic "
            "LEFT JOIN desfor ff ON ff.codif = cl.codif_orgao_carona AND ff.db = cl.db "
            "LEFT JOIN tabunidade tu ON tu.codlo = con.codlo_gestor AND tu.db = con.db WHERE ")
            + SQL_Contratos_Do_Periodo(QStringLiteral("con")) + QStringLiteral(" ORDER BY con.codigo"),
        dm.CdsAux, valores);
}

// Opens the items into CdsAux1. Here the bidding is joined with inner joins, so a contract without
// one has no items, and the writer will log it as such. CODITEM is the product's court code, or
// its own code when the former is null or blank. An item is found either by the contract's key or
// by its code within the same base.
void Contratos::Abrir_Itens(TModuloGerador& dm, const TValores& valores)
{
    dm.Abrir_Consulta(
        QStringLiteral("SELECT DISTINCT con.codigo AS codigo1, a.cadpro, "
                       "COALESCE(NULLIF(TRIM(c.cadprotce), ''), a.cadpro) AS coditem, cl.discr7, "
                       "a.lotelic, SUBSTRING(a.tabela_obra FROM 1 FOR 1) AS tabela_obra, a.codigo_sinapi, "
                       "a.codigo_sicro, a.descr_tabela_obra, a.itemplanilha_tce, a.qtd AS quantidade, "
                       "a.vlunit AS valorunitario, con.db "
                       "FROM contratos con "
                       "JOIN contratositemlicit a ON (a.fk_contratos = con.pk_contratos "
                       "OR (a.contrato = con.codigo AND a.db = con.db)) "
                       "JOIN cadlicitacao lc ON lc.pk_cadlicitacao = con.fk_cadlicitacao "
                       "JOIN cadlic cl ON cl.pk_cadlic = lc.fk_cadlic "
                       "LEFT JOIN cadest c ON c.cadpro = a.cadpro AND c.db = a.db WHERE ")
            + SQL_Contratos_Do_Periodo(QStringLiteral("con")) + SQL_Com_Fornecimento() + QStringLiteral(" ORDER BY 2"),
        dm.CdsAux1, valores);
}

// Added to the selections of items and allocations but not to those of contracts and signatories,
// so a contract of kind 04 or 05 still appears in CdsAux while its lookups for items and
// allocations find nothing.
QString Contratos::SQL_Com_Fornecimento()
{
    // A contract without a nature is not of kind 04 or 05.
    return QStringLiteral(" AND COALESCE(con.tipoco, '') NOT IN ('04', '05') ");
}

// Opens the contractor's signatories into CdsAux3, whatever their signature type;
// Gravar_Representantes picks the type it wants. The two subqueries on the representative must
// keep the same filter and order, because together they describe one row: the first supplier not
// blocked whose number equals the CPF without its punctuation. Both are null when no supplier
// matches.
void Contratos::Abrir_Signatarios(TModuloGerador& dm, const TValores& valores)
{
    dm.Abrir_Consulta(
        QStringLiteral(
            "SELECT DISTINCT con.codigo AS codigo3, df.codif, "
            "CASE WHEN df.codtip = '03' THEN df.nome END AS nomecredorestrangeiro, df.codtip, df.insmf, "
            "df.estrangeiro_doc, cpf.cpf, cpf.tipoassinatura, con.db, "
            "(SELECT FIRST 1 r.codtip FROM desfor r WHERE COALESCE(r.bloq_opcao, 'S') <> 'B' AND r.db = con.db "
            "AND r.audesp_numero = REPLACE(REPLACE(REPLACE(cpf.cpf, '.', ''), '/', ''), '-', '') ORDER BY r.codif) "
            "AS codtiprepresentante, "
            "(SELECT FIRST 1 r.codif FROM desfor r WHERE COALESCE(r.bloq_opcao, 'S') <> 'B' AND r.db = con.db "
            "AND r.audesp_numero = REPLACE(REPLACE(REPLACE(cpf.cpf, '.', ''), '/', ''), '-', '') ORDER BY r.codif) "
            "AS codifrepresentante "
            "FROM contratos con "
            "LEFT JOIN desfor df ON df.codif = con.fk_codif AND df.db = con.db "
            "JOIN cpfcontratos cpf ON (cpf.fk_contratos = con.pk_contratos OR (cpf.contrato = con.codigo "
            "AND cpf.db = con.db)) AND cpf.tipo = 'C' WHERE ")
            + SQL_Contratos_Do_Periodo(QStringLiteral("con")) + QStringLiteral(" ORDER BY cpf.cpf"),
        dm.CdsAux3, valores);
}

// Collects the small purchases of the whole entity, not only those of the month, so that a
// contract can be matched to a bidding of any earlier date. CONTAINING finds the text anywhere in
// the field and ignores case.
QSet<QString> Contratos::Pequenas_Compras(TModuloGerador& dm)
{
    QSet<QString> pequenaCompra;
    const TValores v {{QStringLiteral("EMPRESA"), Variant(qint64(dm.CodEntidade))}};
    dm.Para_Cada_Linha(QStringLiteral("SELECT cl.numlic, cl.db FROM cadlic cl WHERE cl.empresa = :EMPRESA "
                                      "AND cl.artigo_inciso CONTAINING 'Art. 75, II'")
                           + TModuloGerador::SQL_Da_Base(QStringLiteral("cl")),
                       v, [&] {
                           // The separator keeps the two parts apart: without it, bidding 1 of
                           // base 23 and bidding 12 of base 3 would share the key 123. A lookup in
                           // the set must build its key in the same form.
                           pequenaCompra.insert(dm.Aux8(QStringLiteral("NUMLIC")) + QLatin1Char(';')
                                                + dm.Aux8(QStringLiteral("DB")));
                       });
    return pequenaCompra;
}

// Opens everything the walk over the contracts needs and then indexes the details by contract.
// CdsAux holds the contracts, CdsAux1 the items, CdsAux2 the allocations when asked for, and
// CdsAux3 the signatories. These datasets must stay open and unchanged while the result is in use.
Contratos::TFontes Contratos::Abrir_Fontes(TModuloGerador& dm, bool comDotacoes)
{
    const TValores valores = Valores_Contratos(dm);
    Abrir_Contratos(dm, valores);
    Abrir_Itens(dm, valores);
    if (comDotacoes)
        Abrir_Dotacoes(dm, valores);
    Abrir_Signatarios(dm, valores);
    // The indexes give row numbers of the open datasets, so they can be built only after the
    // opening above. Reopening one of the datasets would leave its index pointing at other rows.
    TFontes f{Pequenas_Compras(dm), Por_Contrato(dm.CdsAux1, "CODIGO1"), Por_Contrato(dm.CdsAux3, "CODIGO3"), {}};
    // Without allocations CdsAux2 was not opened here, so it must not be indexed either, and the
    // member stays without a value.
    if (comDotacoes)
        f.dotacoes.emplace(Por_Contrato(dm.CdsAux2, "CODIGO2"));
    dm.Atualizar_Progresso(dm.tela.progParcial, -99, dm.CdsAux.RecordCount(), false);
    return f;
}

// Indexes the rows of a dataset by contract and base. The code's column is a parameter because
// each selection names it differently: CODIGO1, CODIGO2 or CODIGO3; every one of them must also
// bring DB.
CamposCds::TLinhasPorChave Contratos::Por_Contrato(TClientDataSet& cds, const char* codigo)
{
    return CamposCds::TLinhasPorChave(
        cds, [&cds, codigo] { return Chave_Linhas(Contratos_::campo(cds, codigo), Contratos_::campo(cds, "DB")); });
}

// Building the index and searching it both come through here, so the two keys cannot drift apart.
// The base is part of the key because the same contract code may exist in more than one.
QString Contratos::Chave_Linhas(const QString& codigo, const QString& db)
{
    return CamposCds::TLinhasPorChave::chave({codigo, db});
}

void Contratos::Gravar_Itens(TModuloGerador& dm, const TContrato& c, const CamposCds::TLinhasPorChave& itens)
{
    // A contract not in the index gives an empty span, which the end of the method uses to tell
    // that there are no items.
    const std::span<const int> doContrato = itens.linhas(Chave_Linhas(c.codigo, c.db));
    for (const int linha : doContrato) {
        // The item writer reads the dataset's current row, so the move must come first.
        dm.CdsAux1.setRecNo(linha);
        Contratos_::registro11(dm, c);
    }
    if (doContrato.empty())
        Sem_Itens(dm, c);
}

// Only a log entry: no record 11 goes into the file for this contract.
void Contratos::Sem_Itens(TModuloGerador& dm, const TContrato& c)
{
    dm.Gravar_Log({QStringLiteral("(11) ITENS DO CONTRATO: ") + c.codigo, QStringLiteral("NÃO INFORMADO."),
                   QStringLiteral("(CONTAS OU COMPRAS) > CONTRATOS > ABA ITENS LIC."), false});
}

// Calls the given writer once for each signatory of type F, with CdsAux3 already on that row. The
// year's function can thus read the fields directly and needs no arguments.
void Contratos::Gravar_Representantes(TModuloGerador& dm, const TContrato& c,
                                      const CamposCds::TLinhasPorChave& signatarios,
                                      const std::function<void()>& registro13)
{
    bool algum = false;
    for (const int linha : signatarios.linhas(Chave_Linhas(c.codigo, c.db))) {
        // Positioned anew on every turn, so the walk does not depend on where the writer left the
        // cursor.
        dm.CdsAux3.setRecNo(linha);
        if (Contratos_::campo(dm.CdsAux3, "TIPOASSINATURA") != QLatin1String("F"))
            continue;
        // Marks that a supplier signed. A contract with two signatories of other types ends
        // without it and is logged once, just like a contract with no signatory at all.
        algum = true;
        registro13();
    }
    if (!algum)
        dm.Gravar_Log(
            {QStringLiteral("Representante Legal do Contrato: ") + c.codigo,
             QStringLiteral("Não foi encontrado pelo menos 1 registro com o tipo de assinatura '(F) Fornecedor' "),
             QStringLiteral("Informar em: Módulo Contas - Cad. Auxiliares - Contratos - Termo de Ciência, Tipo de "
                            "assinatura '(F) Fornecedor'."),
             false});
}

// Gives the digits of the CPF on the current row of CdsAux3 and logs its problems on the way. The
// number is returned even when it equals the signatory's or is empty, so the record is still
// written. Calling it twice for a row would repeat the messages.
QString Contratos::Documento_Representante(TModuloGerador& dm, const TContrato& c)
{
    // Digits against digits: a CPF may be stored with its dots and dash.
    const QString cpf = Somente_Numeros(Contratos_::campo(dm.CdsAux3, "CPF"));
    // The contract's own signatory must already be held as digits only; 123.456.789-09 on one side
    // would never equal 12345678909 on the other.
    if (c.cpfSignatario == cpf)
        Documento_Igual_Ao_Contratante(dm, c);
    if (cpf.isEmpty())
        Representante_Sem_Documento(dm, c);
    return cpf;
}

void Contratos::Documento_Igual_Ao_Contratante(TModuloGerador& dm, const TContrato& c)
{
    Contratos_::erro(dm, QStringLiteral("(13) DOCUMENTO DO REPRESENTANTE LEGAL DO CONTRATADO"),
                     QStringLiteral("CONTRATO: ") + c.codigo
                         + QStringLiteral(". O DOCUMENTO DO RESPONSÁVEL CONTRATANTE NÃO PODE SER IGUAL AO "
                                          "DOCUMENTO DO REPRESENTANTE LEGAL DO CONTRATADO (INFORMADO NO BOTÃO "
                                          "TERMO DE CIÊNCIA)"),
                     QStringLiteral("INFORMAR EM: MÓDULO CONTAS - CAD. AUXILIARES - CONTRATOS"));
}

void Contratos::Representante_Sem_Documento(TModuloGerador& dm, const TContrato& c)
{
    Contratos_::erro(dm, QStringLiteral("DOCUMENTO DO REPRESENTANTE LEGAL DO CONTRATADO, DO CONTRATO: ") + c.codigo,
                     QString::fromUtf8(Contratos_::kNaoInformado),
                     QStringLiteral("INFORMAR EM: MÓDULO CONTAS - CAD. AUXILIARES - CONTRATOS - TERMO DE CIÊNCIA, "
                                    "TIPO DE ASSINATURA '(F) FORNECEDOR' "));
}

// Takes the supplier's registration number, or the foreign document when that is empty. Whichever
// is chosen is reduced to its digits.
QString Contratos::Documento_Contratado(TModuloGerador& dm)
{
    QString doc = Contratos_::campo(dm.CdsAux3, "INSMF");
    if (doc.isEmpty())
        doc = Contratos_::campo(dm.CdsAux3, "ESTRANGEIRO_DOC");
    return Somente_Numeros(doc);
}

// Writes record 13 for the current row of CdsAux3 with a document the caller has already obtained,
// so no check of the document is made here. The field table comes from the caller, which lets a
// year change the layout over the same values.
void Contratos::Gravar_Representante(TModuloGerador& dm, const TContrato& c,
                                     const TTabelaCampos<TRepresentante13>& registro13, const QString& documento)
{
    using Contratos_::campo;
    TRepresentante13 v{.chave = c.chave,
                       .tipoContratado = Tipo_Documento(campo(dm.CdsAux3, "CODTIP")),
                       .documentoContratado = Documento_Contratado(dm),
                       .nomeContratadoEstrangeiro = campo(dm.CdsAux3, "NOMECREDORESTRANGEIRO"),
                       .codtipRepresentante = std::nullopt,
                       .documentoRepresentante = documento};
    // A null means that no supplier carries the representative's CPF. Keeping it apart from an
    // empty text allows a field table to tell an unregistered representative from one registered
    // without a type.
    if (!dm.CdsAux3.FieldByName(QStringLiteral("CODTIPREPRESENTANTE")).IsNull())
        v.codtipRepresentante = campo(dm.CdsAux3, "CODTIPREPRESENTANTE");
    dm.Gravar_Linha(Formata_Registro(registro13, v), true);
}

// The same record with the six fields of Campos_Representante13.
void Contratos::Gravar_Contratado_Representante(TModuloGerador& dm, const TContrato& c)
{
    Gravar_Contratado_Representante(dm, c, Campos_Representante13());
}

// Differs from Gravar_Representante in three ways: a contractor whose type is neither 01 nor 02
// gets an empty document type instead of 3, the foreign document and name are left out, and the
// representative's document is read and checked here.
void Contratos::Gravar_Contratado_Representante(TModuloGerador& dm, const TContrato& c,
                                                const TTabelaCampos<TRepresentante13>& registro13)
{
    using Contratos_::campo;
    const QString codtip = campo(dm.CdsAux3, "CODTIP");
    // The last member's initialiser also logs, so any message about the document comes before the
    // line is written.
    TRepresentante13 v{.chave = c.chave,
                       .tipoContratado = codtip == QLatin1String("01") || codtip == QLatin1String("02")
                           ? Tipo_Documento(codtip)
                           : QString(),
                       .documentoContratado = Somente_Numeros(campo(dm.CdsAux3, "INSMF")),
                       .nomeContratadoEstrangeiro = QString(),
                       .codtipRepresentante = std::nullopt,
                       .documentoRepresentante = Documento_Representante(dm, c)};
    if (!dm.CdsAux3.FieldByName(QStringLiteral("CODTIPREPRESENTANTE")).IsNull())
        v.codtipRepresentante = campo(dm.CdsAux3, "CODTIPREPRESENTANTE");
    dm.Gravar_Linha(Formata_Registro(registro13, v), true);
}

// True when no row of contratos_obra names the contract. The shared query is closed before and
// after, and the answer is read before the closing because Eof needs the open result.
bool Contratos::Sem_Obra(TModuloGerador& dm, const QString& codigo)
{
    dm.sqlBusca.Close();
    dm.sqlBusca.setSQL(QStringLiteral("SELECT FIRST 1 1 FROM contratos_obra WHERE contrato = :CONTRATO"));
    dm.sqlBusca.ParamByName(QStringLiteral("CONTRATO")).setValue(Variant(codigo));
    dm.sqlBusca.Open();
    const bool nenhuma = dm.sqlBusca.Eof();
    dm.sqlBusca.Close();
    return nenhuma;
}

// Chooses which date stands for the process. The order of the tests matters, as an earlier one
// wins: a DISPENSA marked with EXECUCAO_OBRA 1 gets no date, although its modality alone would
// give the first publication.
QDate Contratos::Data_Processo(TClientDataSet& cds)
{
    using Contratos_::campo;
    // Compares beginnings only, case included. The texts pass through fromUtf8 because PREGÃO has
    // an accent that a Latin-1 reading would not match.
    const auto comeca = [](const QString& texto, std::initializer_list<const char*> inicios) {
        for (const char* i : inicios)
            if (texto.startsWith(QString::fromUtf8(i)))
                return true;
        return false;
    };
    const QString licit = campo(cds, "LICIT");
    // Both marks are required: a process with CARONA S but no price registration goes on to the
    // tests below.
    if (campo(cds, "CARONA") == QLatin1String("S") && campo(cds, "REGISTROPRECO") == QLatin1String("S"))
        return cds.FieldByName(QStringLiteral("PROCESSO_DATA")).AsDate();
    if (campo(cds, "EXECUCAO_OBRA") == QLatin1String("1"))
        return {};
    if (comeca(licit, {"DISPENSA", "INEXIGIBILIDADE"}))
        return cds.FieldByName(QStringLiteral("DTPUB")).AsDate();
    // These modalities use the homologation date. LEIL is cut short so that the match does not
    // hang on the accented ending.
    if (comeca(licit, {"MAT / SERV", "OBRA", "LEIL", "PREGÃO"}))
        return cds.FieldByName(QStringLiteral("DTHOM")).AsDate();
    // Any other modality gives a null QDate, which the user of the result must be ready for.
    return {};
}

// The usual fields of record 13. All but the representative's type copy a member as it is; the
// foreign contractor's name is in the struct but not in this table, so only another table can
// write it.
const TTabelaCampos<Contratos::TRepresentante13>& Contratos::Campos_Representante13()
{
    using R = TRepresentante13;
    static const TTabelaCampos<R> t = {
        {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Fixo<u'1', u'3'>},
        {.nome = "codContrato", .tipo = u"ST", .tamanho = 15, .valor = Membro<&R::chave>},
        {.nome = "tipoDocumento", .tipo = u"ST", .tamanho = 1, .valor = Membro<&R::tipoContratado>},
        {.nome = "nroDocumento", .tipo = u"ST", .tamanho = 14, .valor = Membro<&R::documentoContratado>},
        {.nome = "tipoDocRepresentante", .tipo = u"ST", .tamanho = 1, .valor = Valores13::tipoRepresentante},
        {.nome = "nroDocRepresentante", .tipo = u"ST", .tamanho = 14, .valor = Membro<&R::documentoRepresentante>},
    };
    return t;
}

// An absent type and one other than 01 or 02 both give an empty field, so Tipo_Documento's 3 never
// appears here: 01 gives 2, 03 gives nothing.
QString Contratos::Valores13::tipoRepresentante(const TRepresentante13& v)
{
    const QString codtip = v.codtipRepresentante.value_or(QString());
    return codtip == QLatin1String("01") || codtip == QLatin1String("02") ? Tipo_Documento(codtip) : QString();
}

// The codes cross over: 01 becomes 2 and 02 becomes 1. Everything else, an empty type included,
// becomes 3, so a caller that wants a blank for unknown types must test before calling.
QString Contratos::Tipo_Documento(const QString& codtip)
{
    if (codtip == QLatin1String("01"))
        return QStringLiteral("2");
    if (codtip == QLatin1String("02"))
        return QStringLiteral("1");
    return QStringLiteral("3");
}

Contratos::TItemObra Contratos::Item_Obra(TClientDataSet& cds, int natureza)
{
    using Contratos_::campo;
    TItemObra o;
    const QString codItem = Somente_Numeros(campo(cds, "CODITEM"));
    // Only natures 1 and 7 use the works' tables. For any other the item's code is the one field
    // filled, and obra keeps its default, which the checks rely on to skip the contract.
    if (natureza != 1 && natureza != 7) {
        o.item = codItem;
        return o;
    }
    o.obra = true;
    o.cadpro = campo(cds, "CADPRO");
    o.tabela = campo(cds, "TABELA_OBRA");
    o.planilha = campo(cds, "ITEMPLANILHA_TCE");
    // The table chosen decides which field identifies the item. With table 2 just the SICRO code
    // is filled, and item and SINAPI stay empty; table 3 needs the item's code and a description;
    // table 4 needs the code alone. With any other value no identifier is set, though the table
    // itself still goes to the line.
    if (o.tabela == QLatin1String("1")) {
        o.sinapi = campo(cds, "CODIGO_SINAPI");
    } else if (o.tabela == QLatin1String("2")) {
        o.sicro = campo(cds, "CODIGO_SICRO");
    } else if (o.tabela == QLatin1String("3")) {
        o.item = codItem;
        o.descricao = campo(cds, "DESCR_TABELA_OBRA");
    } else if (o.tabela == QLatin1String("4")) {
        o.item = codItem;
    }
    return o;
}

// All six fields are formatted whatever the item is, the unused ones from empty texts, so the
// fields that follow keep their place in the line.
QString Contratos::Formatar_Item_Obra(const TItemObra& o)
{
    return Formata_Campo(QStringLiteral("ST"), 15, o.item) + Formata_Campo(QStringLiteral("ST"), 1, o.tabela)
        + Formata_Campo(QStringLiteral("ST"), 15, o.sinapi) + Formata_Campo(QStringLiteral("ST"), 15, o.sicro)
        + Formata_Campo(QStringLiteral("ST"), 250, o.descricao) + Formata_Campo(QStringLiteral("ST"), 15, o.planilha);
}

// Reads the item from the current row, logs what a works item lacks and returns the formatted
// fields. The messages do not alter the values, so an incomplete item is written as it stands. The
// record's mark, such as (11), only opens the messages.
QString Contratos::Campos_Item_Obra(TModuloGerador& dm, TClientDataSet& cds, const QString& registro, int natureza,
                                    const QString& contrato)
{
    const TItemObra o = Item_Obra(cds, natureza);
    if (o.obra) {
        const QString aba = QStringLiteral("INFORMAR EM: MÓDULO CONTAS > CADASTROS AUXILIARES  > CONTRATOS > ABA TCE");
        const QString produtos = QStringLiteral(
            "INFORMAR EM: MÓDULO COMPRAS > CADASTROS  > PRODUTOS > CADASTRO DE PRODUTOS > ABA TRIBUNAL DE CONTAS");
        const QString doContrato = QStringLiteral("NÃO INFORMADO. CONTRATO: ") + contrato;
        const QString doItem = doContrato + QStringLiteral(", ITEM KWIM: ") + o.cadpro;
        // Tested apart from the chain below, where an empty table matches no branch; a missing
        // table thus gives one message and no complaint about codes that depend on it.
        if (o.tabela.isEmpty())
            dm.Gravar_Log(
                {registro + QStringLiteral(" TABELA DE IDENTIFICAÇÃO DE ITENS UTILIZADA NA OBRA"), doContrato, aba, false});
        // Only the field belonging to the chosen table is demanded: an item of table 1 without a
        // SICRO code is in order.
        if (o.tabela == QLatin1String("1") && o.sinapi.isEmpty())
            dm.Gravar_Log(
                {registro + QStringLiteral(" CÓDIGO DO ITEM SINAPI"), doItem + QLatin1Char(' '), produtos, false});
        else if (o.tabela == QLatin1String("2") && o.sicro.isEmpty())
            dm.Gravar_Log(
                {registro + QStringLiteral(" CÓDIGO DO ITEM SICRO"), doItem + QLatin1Char(' '), produtos, false});
        else if (o.tabela == QLatin1String("3") && o.descricao.isEmpty())
            dm.Gravar_Log({registro + QStringLiteral(" DESCRIÇÃO DA TABELA DE IDENTIFICAÇÃO DE ITENS UTILIZADA NA OBRA"),
                           doContrato, aba, false});
        // Required of every works item, whichever its table, so it may add a second message for
        // the same item.
        if (o.planilha.isEmpty())
            dm.Gravar_Log(
                {registro + QStringLiteral(" ITEM SEQUENCIAL DA PLANILHA DE ORÇAMENTO"), doItem,
                 QStringLiteral("INFORMAR EM: MÓDULO CONTAS > CADASTROS AUXILIARES  > CONTRATOS > ABA ITENS LIC."),
                 false});
    }
    return Formatar_Item_Obra(o);
}

// Builds the line of record 21 from the current row of CdsAux5. The works' fields come in already
// formatted and are inserted untouched, so the caller must pass all six of them. The line is
// returned and not written.
QString Contratos::Linha_Item_Aditado(TModuloGerador& dm, const QString& seq, const QString& obra)
{
    using Contratos_::campo;
    TClientDataSet& cds = dm.CdsAux5;
    return Formata_Campo(QStringLiteral("TF"), 2, QStringLiteral("21")) + Formata_Campo(QStringLiteral("ST"), 15, seq)
        + Formata_Campo(QStringLiteral("ST"), 4, Lote_Item(campo(cds, "DISCR7"), campo(cds, "LOTELIC"))) + obra
        + Formata_Campo(QStringLiteral("IN"), 1, campo(cds, "TIPOALTERACAO"))
        + Formata_Campo(QStringLiteral("VL4"), 14,
                        Formata_Valor(std::fabs(cds.FieldByName(QStringLiteral("QTDACRESCDESCRESC")).AsFloat()), 4))
        + Formata_Campo(QStringLiteral("VL4"), 14, Formata_Valor(cds.FieldByName(QStringLiteral("VALORUNIT")).AsFloat(), 4));
}

QString Contratos::Lote_Item(const QString& discr7, const QString& lotelic)
{
    // Only a bidding judged by GLOBAL has a lot in the record; the match is on capitals, and
    // otherwise the field is empty.
    if (!discr7.contains(QLatin1String("GLOBAL")))
        return QString();
    // Filled with zeros to eight digits and cut to the last four: lot 12 goes through 00000012 to
    // 0012, and 123456 keeps just 3456. A lot that is not a number counts as 0 and gives 0000.
    return TModuloGerador::Zeros_Esquerda(lotelic.trimmed().toInt(), 8).mid(4, 4);
}

void Contratos::Abrir_Dotacoes(TModuloGerador& dm, const TValores& valores)
{
    // A copy, because the exercise is named by this statement alone and the caller's values serve
    // the other selections too.
    TValores v = valores;
    // The budget line is joined only when the allocation is of this exercise. One of an earlier
    // year keeps its row but has no desdis data, and Gravar_Dotacao looks for its source
    // elsewhere. Codes are cut by position: 04.122.0001.2001 gives function 04, subfunction 122,
    // program 0001 and action 2001. A unit without court code is built from codlo: 010203 gives
    // 02003.
    v.emplace_back(QStringLiteral("EXERCICIO"), Variant(qint64(dm.AnoAtu.toInt())));
    // An empty unit court code of an allocation reads as none: the court
    // rejects an empty unit, and the allocation's body and unit name it.
    dm.Abrir_Consulta(
        QStringLiteral(
            "SELECT DISTINCT con.codigo AS codigo2, te.codaudesp AS codorgao2, "
            "COALESCE(NULLIF(TRIM(tu.codtce), ''), SUBSTRING(cd.codlo FROM 3 FOR 2) || '0' || "
            "SUBSTRING(cd.codlo FROM 5 FOR 2)) AS codunidade2, "
            "SUBSTRING(cd.cfpro FROM 1 FOR 2) AS codfuncao, SUBSTRING(cd.cfpro FROM 4 FOR 3) AS codsubfuncao, "
            "SUBSTRING(cd.cfpro FROM 8 FOR 4) AS codprograma, SUBSTRING(cd.cfpro FROM 13 FOR 4) AS idacao, "
            "SUBSTRING(cd.catec FROM 1 FOR 1) || SUBSTRING(cd.catec FROM 3 FOR 1) || "
            "SUBSTRING(cd.catec FROM 5 FOR 2) || SUBSTRING(cd.catec FROM 8 FOR 2) AS elementodespesa, ")
            + dm.SQL_Fonte_Recurso(QStringLiteral("dd"), false)
            + QStringLiteral(" AS codfonterecursos, con.db, cd.ficha, cd.ano_ficha "
                             "FROM contratos con "
                             "JOIN contratos_dotacao cd ON cd.contrato = con.codigo AND cd.db = con.db "
                             "LEFT JOIN desdis dd ON dd.ficha = cd.ficha AND dd.db = cd.db "
                             "AND cd.ano_ficha = :EXERCICIO "
                             "LEFT JOIN tabempresa te ON te.empresa = dd.empresa AND te.db = dd.db "
                             "LEFT JOIN tabunidade tu ON tu.codlo = cd.codlo AND tu.db = cd.db WHERE ")
            + SQL_Contratos_Do_Periodo(QStringLiteral("con")) + SQL_Com_Fornecimento()
            + QStringLiteral(" ORDER BY cd.ficha"),
        dm.CdsAux2, v);
}

// Writes record 12 from the current row of CdsAux2, which the caller must have positioned.
void Contratos::Gravar_Dotacao(TModuloGerador& dm, const TContrato& c)
{
    using Contratos_::campo;
    // Trimmed before the test below, so that a source made of blanks also counts as missing.
    QString fonte = campo(dm.CdsAux2, "CODFONTERECURSOS").trimmed();
    const int anoFicha = dm.CdsAux2.FieldByName(QStringLiteral("ANO_FICHA")).AsInteger();
    // Only an allocation of a past year is searched for in that year's database. When generating
    // 2024, one of 2022 is looked up, while one of 2024 or with no year keeps its empty source.
    if (fonte.isEmpty() && anoFicha > 0 && anoFicha < dm.AnoAtu.toInt())
        fonte = Fonte_Ficha_Anterior(dm, anoFicha, dm.CdsAux2.FieldByName(QStringLiteral("FICHA")).AsInteger());
    dm.Gravar_Linha(Formata_Campo(QStringLiteral("TF"), 2, QStringLiteral("12"))
                        + Formata_Campo(QStringLiteral("ST"), 15, c.chave)
                        + Formata_Campo(QStringLiteral("ST"), 2,
                                        TModuloGerador::Zeros_Esquerda(campo(dm.CdsAux2, "CODORGAO2").toInt(), 2))
                        + Formata_Campo(QStringLiteral("ST"), 8, campo(dm.CdsAux2, "CODUNIDADE2"))
                        + Formata_Campo(QStringLiteral("ST"), 2, campo(dm.CdsAux2, "CODFUNCAO"))
                        + Formata_Campo(QStringLiteral("ST"), 3, campo(dm.CdsAux2, "CODSUBFUNCAO"))
                        + Formata_Campo(QStringLiteral("ST"), 4, campo(dm.CdsAux2, "CODPROGRAMA"))
                        + Formata_Campo(QStringLiteral("ST"), 4, campo(dm.CdsAux2, "IDACAO"))
                        + Formata_Campo(QStringLiteral("ST"), 4, QString())
                        + Formata_Campo(QStringLiteral("ST"), 6, campo(dm.CdsAux2, "ELEMENTODESPESA"))
                        + Formata_Campo(QStringLiteral("ST"), 7, fonte),
                    true);
}

// Writes the contract's allocations and returns how many there were. With none it logs the lack,
// writes no line and returns 0.
int Contratos::Gravar_Dotacoes(TModuloGerador& dm, const TContrato& c, const CamposCds::TLinhasPorChave& dotacoes)
{
    const std::span<const int> linhas = dotacoes.linhas(Chave_Linhas(c.codigo, c.db));
    for (const int linha : linhas) {
        // Gravar_Dotacao reads the current row, so the dataset has to be moved before each call.
        dm.CdsAux2.setRecNo(linha);
        Gravar_Dotacao(dm, c);
    }
    if (linhas.empty())
        dm.Gravar_Log({QStringLiteral("DOTAÇÃO DO CONTRATO ") + c.codigo,
                       QStringLiteral("NÃO INFORMADO. É OBRIGATÓRIO QUANDO O TIPO DO CONTRATO FOR DIFERENTE DE "
                                      "CONCESSÃO E PERMISSÃO"),
                       QStringLiteral("INFORMAR EM CONTAS >> CADASTROS AUXILIARES >> CONTRATOS >> ABA DOTAÇÕES"),
                       false});
    return static_cast<int>(linhas.size());
}

QString Contratos::Fonte_Ficha_Anterior(TModuloGerador& dm, int ano, int ficha)
{
    // An allocation of an earlier year: its source is in that year's
    // database; whatever fails there leaves it empty.
    if (!DM)
        return QString();
    try {
        // Takes both the year and its distance from the current one: for an allocation of 2022 in
        // the 2024 file, 2022 and 2. Without a connection the source stays empty.
        if (!DM->AbreConexaoAnoAnterior(QString::number(ano), QString::number(dm.AnoAtu.toInt() - ano), false))
            return QString();
        TClientDataSet& ant = DM->cdsAnt;
        // This dataset is shared, so whatever it held is closed before it receives new text and
        // parameters.
        ant.Close();
        const QString base = TModuloGerador::SQL_Da_Base(QStringLiteral("d"));
        ant.setCommandText(QStringLiteral("select d.foninduso||d.fongrupo||d.foncodigo as fonte from desdis d "
                                          "where d.ficha = :FICHA")
                           + base);
        ant.Params().ParamByName(QStringLiteral("FICHA")).setValue(Variant(qint64(ficha)));
        // The parameter exists only when the base's clause was added to the text, so it is set
        // under the same condition.
        if (!base.isEmpty())
            ant.Params().ParamByName(QStringLiteral("DB")).setValue(Variant(qint64(DM->CadCli->DB())));
        ant.Open();
        // No such budget line in that year gives an empty text, the same answer as a failed
        // connection; the caller cannot tell the two apart.
        const QString fonte = ant.Eof() ? QString() : ant.FieldByName(QStringLiteral("FONTE")).AsString().trimmed();
        ant.Close();
        return fonte;
    } catch (const std::exception&) {
        // Closed here as well, so that a failure halfway does not leave the shared dataset open
        // for its next user.
        DM->cdsAnt.Close();
        return QString();
    }
}

// Lets a value of the bidding process through only when the contract has a process to report. It
// is emptied for a small purchase, whatever the origin, and for each origin in the list: with 1
// listed, a contract of origin 1 gets an empty field and one of origin 2 keeps the value. The
// origins are compared as exact texts, so 01 would not match 1.
QString Contratos::Do_Processo(const TContrato10& v, std::initializer_list<const char*> semProcesso, const QString& valor)
{
    if (v.pequenaCompra)
        return QString();
    for (const char* o : semProcesso)
        if (v.origem == QLatin1String(o))
            return QString();
    return valor;
}
