// The second generation's purchase-order buttons and its booking: its own checks (the note
// number before each message, whole-unit comparisons), the newest window's writes with this
// generation's item columns, one commit, then the file move and the booked note shown.
#include "frame/DataModuleLibrary.h"
#include "frame/routines/U_ZELTA.h"
#include "inbound/detail/U_Nota_Entrada_Detalhe_Novo.h"
#include "inbound/import/CamposImportacaoXml.h"
#include "inbound/import/DialogoDadosXml.h"
#include "inbound/import/DistribuicaoImportacaoXml.h"
#include "inbound/import/FechamentoGravacaoImportacaoXml.h"
#include "inbound/import/GravacaoImportacaoXml.h"
#include "inbound/import/GravacaoSegundaGeracaoImportacaoXml.h"
#include "inbound/import/LeituraImportacaoXml.h"
#include "inbound/import/RegrasItemImportacaoXml.h"
#include "inbound/import/U_Nota_Entrada_DE_PARA_Produtos_V2_Novo.h"
#include "inbound/import/VinculosImportacaoXml.h"
#include "inbound/intake/U_Nota_Entrada_Novo.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Forms.h"
#include "xmlbind/procNFe_v310.h"

using namespace vcl;
using importacaoxml::Num;
using importacaoxml::Txt;
using TJanela = TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo;

namespace {

constexpr const char* kInativo =
    "Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de "
    "Entidades! ";

rtl::Variant ValorLinha(data::TDataSet& t, int linha, const char* campo) {
  t.PeekRow(linha);
  rtl::Variant v = t.FieldByName(campo)->Value();
  t.EndPeek();
  return v;
}

rtl::Variant CodigoDaEntidade(const char* sql, const char* coluna, double entidade) {
  data::TQuery q(&Database1());
  q.SetSQLText(sql);
  q.ParamByName("ID_ENTIDADE")->SetAsFloat(entidade);
  q.Open();
  return q.Eof() ? rtl::Variant() : q.FieldByName(coluna)->Value();
}

}  // namespace

// ------------------------------------------------------------------ the purchase orders

void TJanela::B_OrdemCompraClick(TObject*) {
  const rtl::Variant escolhida = EscolheOrdemCompra();
  if (escolhida.IsNull() || rtl::Trim(Txt(escolhida)).empty()) return;
  Memo_OrdemCompra->Lines()->Add(rtl::Trim(Txt(escolhida)));
  verificaOrdemCompraDireta();
  revalidaProdutos();
}

void TJanela::B_LimpaOCClick(TObject*) {
  Memo_OrdemCompra->Clear();
}

// ------------------------------------------------------------------ window services

std::string TJanela::ModalidadeFreteDocumento() const {
  return DocXML310 ? DocXML310->NFe()->infNFe()->transp()->modFrete() : std::string();
}

double TJanela::retornaQtd(const std::string& unidade, double convertida, double quantidade,
                           double material) {
  return importacaoxml::QuantidadeUnidadeCompra(calcula_qtd, unidade, convertida, quantidade,
                                                material);
}

void TJanela::Interrompe(const std::string& texto, const std::string& titulo) {
  if (ImportacaoAutomatica) throw rtl::Exception(texto);
  Application->MessageBox(texto, titulo, MB_OK | MB_ICONINFORMATION);
  rtl::Abort();
}

void TJanela::InterrompeDialogo(const std::string& texto, TMsgDlgType tipo) {
  if (ImportacaoAutomatica) throw rtl::Exception(texto);
  MessageDlg(texto, tipo, {mbOK});
  rtl::Abort();
}

// ------------------------------------------------------------------ the checks

bool TJanela::ConfereAntesDaGravacaoSegunda() {
  geraCustoMedio = false;
  const double categoria = CategoriaDigitada();
  if (categoria != 0) SetSeqCategoriaEntrada(categoria);
  const rtl::TDateTime hoje = rtl::Date();
  const std::string p = nNF + " - ";
  if (edt_Data->Empty())
    return RecusaGravacao(p + "Operação não realizada! Data Entrada deve ser informada", edt_Data);
  if (edt_Data->Date() > hoje)
    return RecusaGravacao(
        p + "Operação não realizada! Data Entrada não pode ser superior a data atual.", edt_Data);
  if (edt_DataEmi->Empty() || edt_DataEmi->Date() > hoje)
    return RecusaGravacao(p + "Operação não realizada! Data Emissão não pode ser superior a data "
                              "atual ou Data Emissão não informada.",
                          edt_DataEmi);
  if (categoria == 0 || Num(SeqCategoriaEntrada()) == 0)
    return RecusaGravacao(p + "Operação não realizada! Categoria de Entrada deve ser informada.",
                          edt_CategoriaEntrada);
  return true;
}

void TJanela::ConfereDentroDaGravacaoSegunda() {
  data::TMemoryTable& itens = *RxMemoryData;
  if (itens.Editing()) itens.Post();
  if (RxMDistribuicaoCusto->Editing()) RxMDistribuicaoCusto->Post();
  const std::string p = nNF + " - ";

  itens.SortOnFields("ProdutoPara;AgruparMaterial");
  itens.DisableControls();
  try {
    struct Alvo {
      const char* campo;
      const char* texto;
      const char* titulo;
    };
    static constexpr Alvo kAlvos[] = {
        {"ProdutoPara", "Existe campo Para do produto que deve ser informado.", "informação"},
        {"CfopPara", "Existe campo Para do CFOP que deve ser informado.", "Informação"},
        {"IcmsPara", "Existe campo Para do ICMS que deve ser informado.", "Informação"},
        {"IpiPara", "Existe campo Para do IPI que deve ser informado.", "Informação"},
        {"CofinsPara", "Existe campo Para do Pis/Cofins que deve ser informado.", "Informação"}};
    for (itens.First(); !itens.Eof(); itens.Next()) {
      if (Txt(itens.FieldByName("AgruparMaterial")->Value()) == "1") continue;
      for (const Alvo& a : kAlvos)
        if (rtl::Trim(Txt(itens.FieldByName(a.campo)->Value())).empty())
          Interrompe(p + a.texto, a.titulo);
      const std::string cfop = Txt(itens.FieldByName("CfopPara")->Value());
      importacaoxml::validaCfopEntrada(importacaoxml::ContextoDaJanela(*this),
                                       Txt(itens.FieldByName("CfopDe")->Value()), cfop);
      if (cfop.size() < 4)
        InterrompeDialogo(p + "O Campo CFOP Para " + cfop + " não pode ser menor que 4 dígitos.",
                          mtWarning);
    }
  } catch (...) {
    itens.EnableControls();
    throw;
  }
  itens.EnableControls();

  // The distribution the purchase orders make, copied for the check.
  importacaoxml::geraDistribuicaoOrdemCompra(*this);
  data::TMemoryTable& dist = *RxMDistribuicaoCusto;
  data::TMemoryTable& aux = *RxMDistribuicaoCustoAux;
  dist.SetFiltered(false);
  aux.EmptyTable();
  std::vector<importacaoxml::LinhaDistribuicaoConferida> distribuicao;
  for (int i = 0; i < dist.RecordCount(); ++i) {
    aux.Append();
    for (const char* campo :
         {"id_item", "ProdutoPara", "CodigoAlmoxarifado", "CodigoContaContabil", "Valor"})
      aux.FieldByName(campo)->SetValue(ValorLinha(dist, i, campo));
    const rtl::Variant objeto = ValorLinha(dist, i, "CodigoObjetoCusto");
    if (!objeto.IsNull()) aux.FieldByName("CodigoObjetoCusto")->SetValue(objeto);
    aux.Post();
    distribuicao.push_back(
        {Txt(ValorLinha(dist, i, "ProdutoPara")), Num(ValorLinha(dist, i, "Valor"))});
  }
  std::vector<importacaoxml::LinhaConferenciaDistribuicao> linhas;
  for (int i = 0; i < itens.RecordCount(); ++i)
    linhas.push_back({Txt(ValorLinha(itens, i, "ProdutoPara")),
                      static_cast<int>(Num(ValorLinha(itens, i, "AplicacaoDireta"))),
                      Num(ValorLinha(itens, i, "ProdutoValorLiquido"))});
  CodigoProdutoAux =
      linhas.empty() ? 0 : rtl::StrToFloatDef(rtl::Trim(linhas.front().produtoPara), 0);
  if (auto produto = importacaoxml::ProdutoComDistribuicaoDivergente(linhas, distribuicao)) {
    CodigoProdutoAux = *produto;
    InterrompeDialogo(importacaoxml::TextoDistribuicaoDivergente(*produto), mtWarning);
  }

  if (!RxMTitulos->IsEmpty()) {
    double soma = 0;
    for (int i = 0; i < RxMTitulos->RecordCount(); ++i)
      soma += Num(ValorLinha(*RxMTitulos, i, "Valor"));
    if (!importacaoxml::TitulosConferemUnidades(soma, ValorTotal))
      Interrompe(p + "Valor dos Títulos não confere com os itens da nota.", "Informação");
  }

  const bool devolucao = q_CategoriaEntrada->Active() && !q_CategoriaEntrada->IsEmpty() &&
                         Num(q_CategoriaEntrada->FieldByName("DEVOLUCAO")->Value()) == 1;
  CodigoClienteNota_ = 0;
  if (!devolucao) {
    const rtl::Variant f = CodigoDaEntidade(
        "SELECT CODIGO_FORNECEDOR FROM ZELTA_MAT.FORNECEDOR WHERE ID_ENTIDADE = :ID_ENTIDADE",
        "CODIGO_FORNECEDOR", IdEntidade);
    if (f.IsNull()) {
      codFornec = 0;
      Interrompe(p + "Atenção! Para notas de entrada a entidade cadastrada deve ser um Fornecedor.",
                 "Informação");
    }
    codFornec = f.AsFloat();
    codigo_fornecedor = codFornec;
  } else {
    const rtl::Variant c = CodigoDaEntidade(
        "SELECT CODIGO_CLIENTE FROM ZELTA_FIN.CLIENTE WHERE ID_ENTIDADE = :ID_ENTIDADE",
        "CODIGO_CLIENTE", IdEntidade);
    if (c.IsNull())
      Interrompe(p + "Atenção! Para notas de devolução a entidade cadastrada deve ser um Cliente.",
                 "Informação");
    CodigoClienteNota_ = c.AsFloat();
  }
  if (EntidadeAtiva(static_cast<std::int64_t>(IdEntidade)) == 0)
    InterrompeDialogo(kInativo, mtError);

  // A key the company booked meanwhile: the company's row stays locked until the commit, so a
  // second clerk's booking waits and then sees it.
  const std::string chave = importacaoxml::ChaveSemPrefixo(ChaveAcessoNFe);
  if (!chave.empty())
    if (auto c = importacaoxml::ChaveJaGravada(Database1(), CodigoEmpresa, chave))
      throw rtl::Exception(importacaoxml::TextoChaveDuplicada(*c));
}

void TJanela::confereQuantidadesSegunda() {
  // Returns too: only a complement may come without quantities.
  const bool complemento = q_CategoriaEntrada->Active() && !q_CategoriaEntrada->IsEmpty() &&
                           Num(q_CategoriaEntrada->FieldByName("NOTA_COMPLEMENTO")->Value()) != 0;
  if (complemento) return;
  data::TMemoryTable& t = *RxMemoryData;
  for (int i = 0; i < t.RecordCount(); ++i)
    if (Txt(ValorLinha(t, i, "AgruparMaterial")) != "1" &&
        Num(ValorLinha(t, i, "QuantidadeConvertida")) == 0)
      Interrompe(nNF +
                     " - Atenção! Existem itens sem quantidade informada!\r\nPara gravar o item é "
                     "necessário que a quantidade esteja preenchida! Por Favor Verifique os itens!",
                 "Informação");
}

// ------------------------------------------------------------------ the writes

void TJanela::ItemGravado(double chaveItem, const importacaoxml::ItemGravacao& g) {
  const double material = importacaoxml::ValorXml(g.ProdutoPara).value_or(0);
  importacaoxml::AjustaItemSegundaGeracao(
      chaveItem, g, retornaQtd(g.UnidadeMedida, g.QuantidadeConvertida, g.ProdutoQtde, material),
      vImpostoEntradaAutomatico);
  if (importacaoxml::ItemCreditaImposto(chaveItem)) geraCustoMedio = true;
}

double TJanela::EmpresaLocalTitulos() const {
  return importacaoxml::EmpresaCobrancaTitulosPagar(CodigoEmpresa);
}

void TJanela::gravaTitulosPagarSegunda() {
  // Every row is a new title; a row of an inactive supplier stops before any is written.
  data::TMemoryTable& t = *RxMTitulos;
  for (int i = 0; t.Active() && i < t.RecordCount(); ++i) {
    const rtl::Variant entidade =
        BuscaValor("ZELTA_MAT.FORNECEDOR", "ID_ENTIDADE", "CODIGO_FORNECEDOR",
                   rtl::Variant(Num(ValorLinha(t, i, "Fornecedor"))));
    if (EntidadeAtiva(entidade.IsNull() ? 0 : entidade.AsInteger()) == 0)
      InterrompeDialogo(kInativo, mtError);
  }
  gravaTitulosPagar();
}

// ------------------------------------------------------------------ after the commit

void TJanela::atualizaTelasNotaImportada(double nota) {
  data::TDatabase& db = Database1();
  if (db.InTransaction()) db.Commit();
  TF_Nota_Entrada_Novo* lista = F_Nota_Entrada_Novo;
  if (!lista || !lista->F_Nota_Entrada_Detalhe) return;
  TF_Nota_Entrada_Detalhe_Novo& detalhe = *lista->F_Nota_Entrada_Detalhe;
  data::TQuery& q = *lista->Q_Nota_Entrada;
  q.Close();
  // The list shows the booked note whatever its filters held.
  if (!lista->SQLOriginalNotaEntrada.empty()) q.SetSQLText(lista->SQLOriginalNotaEntrada);
  q.ParamByName("ELIMINAR_FILTRO_DATA")->SetAsInteger(1);
  for (const char* s : {"ABERTA", "DIVERGENTE", "FECHADA", "ADVERTENCIA", "CANCELADA", "DENEGADA"})
    q.ParamByName(s)->SetAsString("S");
  q.ParamByName("CODIGO_EMPRESA")->SetAsFloat(CodigoEmpresa);
  q.ParamByName("SEQUENCIAL_NOTA_ENTRADA")->SetAsFloat(nota);
  q.ParamByName("CHAVE")->SetAsFloat(nota);
  q.Open();
  if (q.IsEmpty())
    throw rtl::Exception("a nota gravada não foi encontrada na lista de notas de entrada");
  detalhe.MainTable = &q;
  data::TQuery& itens = *detalhe.Q_Item_Entrada;
  itens.Close();
  itens.ParamByName("SEQUENCIAL_NOTA_ENTRADA")->SetAsFloat(nota);
  itens.Open();
  detalhe.solicita_boletim_ocorrencia = 0;
  detalhe.SequenceNotaEntradaImportacao = nota;
  detalhe.HabilitaFornecedorOuCliente(static_cast<int>(Num(q.FieldByName("DEVOLUCAO")->Value())));
}

void TJanela::aposGravacaoSegunda() {
  // The CT-e file leaves the import folder only once its note is stored.
  EtapaGravacao = "movimentação do arquivo XML";
  if (F_Dados_XML_Novo) F_Dados_XML_Novo->moverXML();
  EtapaGravacao = "reabertura da lista de notas";
  if (!ImportacaoAutomatica) {
    pnlGerandoNota->SetLeft(400);
    pnlGerandoNota->SetTop(264);
    pnlGerandoNota->SetVisible(true);
    Application->ProcessMessages();
  }
  try {
    atualizaTelasNotaImportada(SequencialNotaEntrada);
  } catch (...) {
    pnlGerandoNota->SetVisible(false);
    throw;
  }
  pnlGerandoNota->SetVisible(false);
  EtapaGravacao = "custo médio dos itens";
  TF_Nota_Entrada_Novo* lista = F_Nota_Entrada_Novo;
  const bool comLista = lista && lista->F_Nota_Entrada_Detalhe;
  if (geraCustoMedio && comLista) lista->F_Nota_Entrada_Detalhe->atualizaDadosCustoMedioUnitario();
  data::TDatabase& db = Database1();
  if (db.InTransaction()) db.Commit();
  if (ImportacaoAutomatica) return;
  EtapaGravacao = "mensagens";
  Application->MessageBox("Documento " + NumeroNota + " - Dados Importados com sucesso.",
                          "Informação", MB_OK | MB_ICONINFORMATION);
  if (comLista) {
    EtapaGravacao = "abertura da nota";
    lista->B_AlteraClick(this);
  }
  if (Visible()) Close();
}

// ------------------------------------------------------------------ the booking

void TJanela::B_GravaClick(TObject*) {
  if (NotaGravada) return;
  // Its commit would take along whatever another window left pending.
  ExigeSessaoSemPendencias("importar a nota");
  if (!ConfereAntesDaGravacaoSegunda()) return;
  data::TDatabase& db = Database1();
  if (!db.InTransaction()) db.StartTransaction();
  try {
    EtapaGravacao = "conferência";
    ConfereDentroDaGravacaoSegunda();
    EtapaGravacao = "cabeçalho";
    GravaCabecalhoNota();
    verificaOrdemCompraDireta();
    EtapaGravacao = "materiais do fornecedor";
    gravaMateriaisFornecedor();
    EtapaGravacao = "agrupamento dos itens";
    confereQuantidadesSegunda();
    agrupaItens();
    EtapaGravacao = "conversões e DE-PARA";
    gravaConversoesDePara();
    EtapaGravacao = "itens";
    gravaItensNota();
    EtapaGravacao = "distribuição financeira";
    gravaDistribuicaoCusto();
    EtapaGravacao = "ordens de compra";
    gravaOrdensCompraMemo();
    EtapaGravacao = "títulos a pagar";
    gravaTitulosPagarSegunda();
    EtapaGravacao = "documentos relacionados";
    gravaDocumentosRelacionados(SequencialNotaEntrada);
    EtapaGravacao = "ordens de transferência";
    importacaoxml::AtualizaCaixasTransferencia(SequencialNotaEntrada);
    EtapaGravacao = "XML";
    gravaArquivoXML(SequencialNotaEntrada);
    db.Commit();
    NotaGravada = true;
    B_Grava->SetEnabled(false);
    aposGravacaoSegunda();
  } catch (const std::exception& e) {
    if (db.InTransaction()) db.Rollback();
    const std::string motivo = dynamic_cast<const rtl::EAbort*>(&e)
                                   ? std::string("Operação interrompida.")
                                   : std::string(e.what());
    if (NotaGravada)
      throw rtl::Exception("Importação não realizada!\r\rA nota " + NumeroNota +
                           " já está gravada (sequencial " +
                           rtl::FormatFloat("0", SequencialNotaEntrada) + "), mas a etapa \"" +
                           EtapaGravacao + "\" falhou: " + motivo);
    throw rtl::Exception("Importação não realizada!\r\r" + motivo);
  }
}
