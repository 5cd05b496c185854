// The window's reading of the document (CarregaDadosNotaFiscal) and the writing of the
// referenced documents; the conversions it uses, which need no database, are in
// LeituraImportacaoXml.cpp.
#include <algorithm>
#include <memory>

#include "frame/DataModuleLibrary.h"
#include "frame/routines/Rotinas.h"
#include "frame/routines/U_ZELTA.h"
#include "inbound/import/CamposImportacaoXml.h"
#include "inbound/import/LeituraImportacaoXml.h"
#include "inbound/import/U_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3.h"
#include "inbound/import/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Dialogs.h"
#include "platform/xml/XmlDom.h"
#include "xmlbind/procCTe_v200.h"
#include "xmlbind/procNFe_v400.h"

using importacaoxml::DataXmlParaTexto;
using importacaoxml::ValorXml;
using TJanela = TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo;
using importacaoxml::Num;
using importacaoxml::Txt;

namespace {

constexpr const char* kSqlEmitente =
    "SELECT E.ID_ENTIDADE, E.NOME, E.UF, E.CODIGO_ENTIDADE, F.CODIGO_FORNECEDOR,\n"
    "       NVL(F.NATUREZA_ESTABELECIMENTO, 0) NATUREZA_ESTABELECIMENTO,\n"
    "       CASE WHEN NVL(E.SIMPLES_NACIONAL, 0) = 1 THEN 2\n"
    "            WHEN NVL(C.CONSUMIDOR_FINAL, 0) = 1 THEN 1 ELSE 0 END ENQUADRAMENTO_CLIENTE,\n"
    "       CASE WHEN NVL(E.SIMPLES_NACIONAL, 0) = 1 THEN 2 ELSE 0 END"
    " ENQUADRAMENTO_FORNECEDOR\n"
    "  FROM ZELTA_VEN.ENTIDADE E\n"
    "  LEFT JOIN ZELTA_MAT.FORNECEDOR F ON F.ID_ENTIDADE = E.ID_ENTIDADE\n"
    "  LEFT JOIN ZELTA_FIN.CLIENTE C ON C.ID_ENTIDADE = E.ID_ENTIDADE\n";

}  // namespace

void TJanela::CarregaDadosNotaFiscal() {
  // 1-3: a fresh start.
  Q_FormatoST->Close();
  Q_FormatoST->Open();
  contadorVencimentos_ = 1;
  edt_CategoriaEntrada->SetText("");
  DataEmissao.clear();
  edt_DataEmi->Clear();
  TipoDocumentoXML = nEspecie == "NFE" ? "NFe" : "CTe";
  const bool nfe = TipoDocumentoXML == "NFe";
  cxGrid1->SetHeight(nfe ? 262 : 210);
  pTituloPagar->SetVisible(!nfe);
  q_CategoriaEntrada->Close();
  Q_Almoxarifado->Close();
  RxMemoryData->EmptyTable();
  RxMDistribuicaoCusto->EmptyTable();
  Q_ParametrosMateriais->Close();
  Q_ParametrosMateriais->ParamByName("CODIGO_EMPRESA")->SetAsFloat(CodigoEmpresa);
  Q_ParametrosMateriais->Open();
  RxMemoryOrdemCompra->EmptyTable();
  RxMemoryBO->EmptyTable();
  RxMemoryOcAnimais->EmptyTable();

  // 4: the header.
  LeCabecalho();
  btnPreview->SetVisible(nfe);
  grpDocReferenciados->SetVisible(!nfe);

  // 5: the emitter; without it nothing more is read.
  if (!LeEmitente()) {
    Avisa("Entidade não cadastrada", "Importação XML");
    rtl::Abort();
  }

  // 6-7: dates and labels.
  if (DataEmissao != "//") {
    if (auto d = importacaoxml::DataDoTexto(DataEmissao)) edt_DataEmi->SetDate(*d);
    edt_DataEmi->SetEnabled(false);
  } else {
    edt_DataEmi->SetEnabled(true);
  }
  UfDestinatario =
      Txt(BuscaValor("ZELTA_FIS.EMPRESA", "UF", "CODIGO_EMPRESA", rtl::Variant(CodigoEmpresa)));
  L_Documento->SetCaption(NumeroNota);
  L_Valor->SetCaption(importacaoxml::ValorXmlExibido(ValorTotal));

  // 9-13: advances and due dates.
  RxMTitulos->EmptyTable();
  RxMemoryDocRelacionados->EmptyTable();
  LimpaClausulaIn(1);
  nValotTotalNF = importacaoxml::ValorSemSeparadores(ValorTotal);
  LeAdiantamentos();
  const double adiantamentos = somaTitulosAdiantamento();
  if (nValotTotalNF == 0 || nValotTotalNF > adiantamentos) LeVencimentos(adiantamentos);

  // 14: what a CT-e refers to.
  if (!nfe) LeDocumentosReferenciados();

  // 15: the items wait for the category (sorted by ProdutoPara once they are there).
  Confere = true;
  AtualizaAvisoPreenchimento();
  HabilitaDesabilitaColunasImpostoAuto();
}

void TJanela::LeCabecalho() {
  if (TipoDocumentoXML == "NFe") {
    auto* inf = DocXML->NFe()->infNFe();
    LeCabecalhoNFe(inf, ValorIPINota);
    DataEmissao = DataXmlParaTexto(inf->ide()->dhEmi());
    return;
  }
  auto* inf = DocXMLCTe->CTe()->infCte();
  ChaveAcessoNFe = importacaoxml::ChaveAcessoCTe(inf->Id());
  DataEmissao = DataXmlParaTexto(inf->ide()->dhEmi());
  NumeroNota = inf->ide()->nCT();
  Serie = inf->ide()->serie();
  ValorTotal = inf->vPrest()->vTPrest();
  valorServico = ValorTotal;
  cMunicipioOrigem = inf->ide()->cMunIni();
  cMunicipioDestino = inf->ide()->cMunFim();
  UFIni = inf->ide()->UFIni();
  UFFim = inf->ide()->UFFim();
  Especie = "57";
  for (std::string* s : {&DespesasAcessorias, &Descontos, &TotalProdutos, &ValorIPI, &ValorIPINota,
                         &ValorFrete, &SubstituicaoICMS, &PesoBruto, &EspVol, &PesoLiquido})
    *s = "0";
  PlacaTransporte.clear();
  UFTransportadora.clear();
}

bool TJanela::LeEmitente() {
  data::TQuery q(&Database1());
  std::string sql = kSqlEmitente;
  if (codigo_fornecedor != 0) {
    q.SetSQLText(sql + " WHERE F.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR");
    q.ParamByName("CODIGO_FORNECEDOR")->SetAsFloat(codigo_fornecedor);
  } else {
    q.SetSQLText(sql + " WHERE E.CPF_CNPJ = :CPF_CNPJ");
    q.ParamByName("CPF_CNPJ")->SetAsString(CNPJEmitente);
  }
  q.Open();
  if (q.IsEmpty()) return false;
  codFornec = Num(q.FieldByName("CODIGO_FORNECEDOR")->Value());
  IdEntidade = Num(q.FieldByName("ID_ENTIDADE")->Value());
  codigo_fornecedor = codFornec;
  codFornecNf = codFornec;
  UF = Txt(q.FieldByName("UF")->Value());
  L_Remetente->SetCaption(Txt(q.FieldByName("NOME")->Value()));
  NaturezaEstabelecimento =
      static_cast<int>(Num(q.FieldByName("NATUREZA_ESTABELECIMENTO")->Value()));
  EnquadramentoFornecedor =
      static_cast<int>(Num(q.FieldByName("ENQUADRAMENTO_FORNECEDOR")->Value()));
  EnquadramentoCliente = static_cast<int>(Num(q.FieldByName("ENQUADRAMENTO_CLIENTE")->Value()));
  NaturezaEstabelecimentoDescricao =
      importacaoxml::DescricaoNaturezaEstabelecimento(NaturezaEstabelecimento);
  EnquadramentoFornecedorDescricao =
      importacaoxml::DescricaoEnquadramentoFornecedor(EnquadramentoFornecedor);
  EnquadramentoClienteDescricao =
      importacaoxml::DescricaoEnquadramentoCliente(EnquadramentoCliente);
  return true;
}

void TJanela::NovoVencimento(const std::string& numero, const rtl::Variant& valor,
                             const rtl::Variant& vencimento, int aprovado) {
  data::TMemoryTable& t = *RxMTitulos;
  t.Append();
  t.FieldByName("Fornecedor")->SetAsFloat(codFornec);
  t.FieldByName("RazaoSocial")->SetAsString(RazaoSocialEmitente());
  t.FieldByName("NumeroDuplicata")->SetAsString(numero);
  t.FieldByName("Valor")->SetValue(valor);
  t.FieldByName("DataVencimento")->SetValue(vencimento);
  t.FieldByName("Sequencial")->SetAsInteger(contadorVencimentos_++);
  t.FieldByName("Aprovado")->SetAsInteger(aprovado);
  t.FieldByName("Adiantamento")->SetAsInteger(0);
  t.Post();
}

void TJanela::LeAdiantamentos() {
  data::TQuery& q = *Q_Titulo_Adiantamento;
  q.Close();
  q.ParamByName("CGC_FORNECEDOR")->SetAsString(CNPJEmitente);
  q.ParamByName("CODIGO_EMPRESA")->SetAsFloat(CodigoEmpresa);
  q.Open();
  int linhas = 0;
  for (q.First(); !q.Eof(); q.Next()) ++linhas;
  q.First();
  if (linhas == 1) {
    if (MessageDlg("Foi localizado um título de adiantamento lançado para esse fornecedor. Deseja "
                   "adicionar esse título na Nota Entrada?",
                   vcl::mtConfirmation, {vcl::mbYes, vcl::mbNo}) != vcl::mrYes)
      return;
    // An advance above the note's total pays the whole note and no more.
    const double aberto = Num(q.FieldByName("VALOR_ABERTO")->Value());
    data::TMemoryTable& t = *RxMTitulos;
    t.Append();
    t.FieldByName("Valor")->SetAsFloat(aberto > nValotTotalNF ? nValotTotalNF : aberto);
    t.FieldByName("NumeroDuplicata")->SetAsString(Txt(q.FieldByName("NUMERO_TITULO")->Value()));
    t.FieldByName("DataVencimento")->SetValue(q.FieldByName("DATA_VENCIMENTO")->Value());
    t.FieldByName("Fornecedor")->SetAsFloat(codFornec);
    t.FieldByName("RazaoSocial")->SetAsString(RazaoSocialEmitente());
    const rtl::Variant titulo = q.FieldByName("SEQUENCIAL_TITULO_PAGAR")->Value();
    t.FieldByName("Sequencial")->SetValue(titulo);
    t.FieldByName("SequencialTitulo")->SetValue(titulo);
    t.FieldByName("Aprovado")
        ->SetAsInteger(static_cast<int>(Num(q.FieldByName("SITUACAO_APROVACAO")->Value())));
    t.FieldByName("Adiantamento")->SetAsInteger(1);
    t.FieldByName("AdiantamentoDescricao")->SetAsString("Adiantamento");
    t.Post();
    InsereClausulaIn(1, titulo);
  } else if (linhas > 1) {
    if (MessageDlg("Foram localizados adiantamentos lançados para esse fornecedor. Deseja "
                   "selecionar os títulos para adicionar na Nota Entrada?",
                   vcl::mtConfirmation, {vcl::mbYes, vcl::mbNo}) != vcl::mrYes)
      return;
    std::unique_ptr<TF_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3> escolha(
        new TF_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3(vcl::Application, this));
    escolha->rVALOR_TOTAL = nValotTotalNF;
    escolha->ShowModal();
  }
}

double TJanela::somaTitulosAdiantamento() {
  double soma = 0;
  data::TMemoryTable& t = *RxMTitulos;
  t.DisableControls();
  for (t.First(); !t.Eof(); t.Next())
    if (Num(t.FieldByName("Adiantamento")->Value()) == 1)
      soma += Num(t.FieldByName("Valor")->Value());
  t.EnableControls();
  return soma;
}

void TJanela::LeVencimentos(double adiantamentos) {
  using importacaoxml::TVencimentoLido;
  std::vector<TVencimentoLido> lidos;
  if (TipoDocumentoXML == "NFe") {
    lidos = importacaoxml::VencimentosNFe(DocXML->NFe()->infNFe()->cobr()->DOMNode());
    importacaoxml::DescontaAdiantamentos(lidos, adiantamentos);
    for (const TVencimentoLido& v : lidos) {
      const auto data = importacaoxml::DataDoTexto(v.vencimento);
      NovoVencimento(v.numero, v.valor ? rtl::Variant(*v.valor) : rtl::Variant(),
                     data ? rtl::Variant(*data) : rtl::Variant(), 0);
    }
    return;
  }

  // A CT-e: the carrier's plan of the category, or the document's bill.
  data::TQuery& plano = *Q_VerificaTransportadora;
  plano.Close();
  plano.ParamByName("CODIGO_FORNECEDOR")->SetAsFloat(codFornec);
  plano.ParamByName("SEQUENCIAL_CATEGORIA_ENTRADA")
      ->SetAsFloat(SeqCategoriaEntrada_.IsNull() ? 0 : SeqCategoriaEntrada_.AsFloat());
  plano.Open();
  const bool automatico =
      !plano.IsEmpty() && Num(plano.FieldByName("GERA_TITULO_FRETE_AUTO")->Value()) == 1;
  sbInserirTitulo->SetEnabled(!automatico);
  sbExcluirTitulo->SetEnabled(!automatico);
  const auto emissao = importacaoxml::DataDoTexto(DataEmissao);
  if (!automatico) {
    lidos = importacaoxml::VencimentosCTe(DocXMLCTe->CTe()->infCte()->DOMNode(), NumeroNota,
                                          DataEmissao);
    importacaoxml::DescontaAdiantamentos(lidos, adiantamentos);
    for (const TVencimentoLido& v : lidos)
      NovoVencimento(v.numero, v.valor ? rtl::Variant(*v.valor) : rtl::Variant(),
                     emissao ? rtl::Variant(*emissao) : rtl::Variant(), 0);
    return;
  }
  std::vector<importacaoxml::TParcelaPlano> parcelas;
  for (plano.First(); !plano.Eof(); plano.Next())
    parcelas.push_back({static_cast<int>(Num(plano.FieldByName("NUMERO")->Value())),
                        Num(plano.FieldByName("PERCENTUAL")->Value()),
                        static_cast<int>(Num(plano.FieldByName("DIAS_VENCIMENTO")->Value())),
                        Txt(plano.FieldByName("CRITERIO_APROVACAO_PARCELAS")->Value()),
                        static_cast<int>(Num(plano.FieldByName("ULTIMA_PARCELA")->Value()))});
  const double base = ValorXml(ValorTotal).value_or(0) - adiantamentos;
  for (const auto& p : importacaoxml::ParcelasDoPlano(base, parcelas))
    NovoVencimento(NumeroNota, rtl::Variant(p.valor),
                   emissao ? rtl::Variant(*emissao + p.diasVencimento) : rtl::Variant(),
                   p.aprovado);
}

void TJanela::LeDocumentosReferenciados() {
  RxMemoryDocRelacionados->EmptyTable();
  const auto chaves = importacaoxml::ChavesReferenciadas(DocXMLCTe->CTe()->infCte()->DOMNode());

  data::TQuery& q = *Q_BuscaNotaEntradaSaida;
  data::TMemoryTable& t = *RxMemoryDocRelacionados;
  for (const importacaoxml::TChaveReferenciada& r : chaves) {
    q.Close();
    q.ParamByName("CHAVE")->SetAsString(r.chave);
    q.ParamByName("CODIGO_EMPRESA")->SetAsFloat(CodigoEmpresa);
    q.Open();
    t.Append();
    t.FieldByName("chaveacesso")->SetAsString(r.chave);
    if (!q.IsEmpty()) {
      q.First();
      t.FieldByName("DataEmissao")
          ->SetAsString(
              q.FieldByName("DATA_EMISSAO")->IsNull()
                  ? std::string()
                  : rtl::FormatDateTime("dd/mm/yyyy", q.FieldByName("DATA_EMISSAO")->AsDateTime()));
      t.FieldByName("serie")->SetAsString(Txt(q.FieldByName("SERIE")->Value()));
      t.FieldByName("Nota")->SetValue(q.FieldByName("NOTA")->Value());
      t.FieldByName("Mod")->SetAsString(Txt(q.FieldByName("MODELO")->Value()));
      t.FieldByName("Valor")->SetAsString(Txt(q.FieldByName("VALOR")->Value()));
      t.FieldByName("especie")->SetAsString(Txt(q.FieldByName("ESPECIE")->Value()));
      t.FieldByName("sequencial_nota")->SetValue(q.FieldByName("SEQUENCIAL_NOTA")->Value());
      t.FieldByName("tipo_doc")->SetAsString(Txt(q.FieldByName("TIPO_DOC")->Value()));
      t.FieldByName("situacao")->SetAsString(Txt(q.FieldByName("SITUACAO")->Value()));
      t.FieldByName("NotaNaoEncontrada")->SetAsInteger(0);
    } else {
      const importacaoxml::TDocumentoDaChave d = importacaoxml::DocumentoDaChave(r.chave);
      t.FieldByName("NotaNaoEncontrada")->SetAsInteger(1);
      t.FieldByName("serie")->SetAsString(d.serie);
      const auto numero = ValorXml(d.numero);
      t.FieldByName("Nota")->SetValue(numero ? rtl::Variant(*numero) : rtl::Variant());
      t.FieldByName("Mod")->SetAsString(d.modelo);
      t.FieldByName("especie")->SetAsString(r.especie);
      t.FieldByName("tipo_doc")->SetAsString("Não Encon.");
      t.FieldByName("sequencial_nota")->SetAsFloat(0);
      t.FieldByName("situacao")->SetAsString("");
    }
    t.Post();
  }
  q.Close();
  t.First();
}

void TJanela::gravaDocumentosRelacionados(double note) {
  if (!q_CategoriaEntrada->Active() || q_CategoriaEntrada->IsEmpty() ||
      Num(q_CategoriaEntrada->FieldByName("RELACIONAR_DOCUMENTOS")->Value()) != 1)
    return;
  std::string tipos = "NE";
  bool achouChave = false;
  data::TMemoryTable& t = *RxMemoryDocRelacionados;
  data::TQuery& ins = *Q_insereDocReferenciado;
  for (t.First(); !t.Eof(); t.Next()) {
    const std::string chave = Txt(t.FieldByName("chaveacesso")->Value());
    const std::string modelo = Txt(t.FieldByName("Mod")->Value());
    const bool papel = modelo == "1" || modelo == "01" || modelo == "4" || modelo == "04";
    // A row without key of a model the writer does not know carries nothing to write.
    if (chave.empty() && !papel) continue;
    for (int i = 0; i < ins.Params().Count(); ++i) ins.Params()[i].Clear();
    ins.ParamByName("ID_NOTA_ENTRADA_DOCUMENTOS")
        ->SetAsFloat(ProximoSequencial("zelta_mat.sq_nota_entrada_documentos"));
    ins.ParamByName("SEQUENCIAL_NOTA_ENTRADA")->SetAsFloat(note);
    if (!chave.empty()) {
      ins.ParamByName("CHAVE_ACESSO")->SetAsString(chave);
      data::TQuery& nfe = *Q_BuscaNfe;
      nfe.Close();
      nfe.ParamByName("CHAVE_ACESSO")->SetAsString(chave);
      nfe.ParamByName("CODIGO_EMPRESA")->SetAsFloat(CodigoEmpresa);
      nfe.Open();
      if (nfe.IsEmpty()) ins.ParamByName("TIPO")->SetAsString("I");
      for (nfe.First(); !nfe.Eof(); nfe.Next()) {
        achouChave = true;
        ins.ParamByName("MODELO")->SetAsString("NFE");
        const rtl::Variant seq = nfe.FieldByName("SEQUENCIAL_NOTA")->Value();
        if (Num(nfe.FieldByName("TIPO_DOCUMENTO")->Value()) == 1) {
          ins.ParamByName("TIPO")->SetAsString("S");
          ins.ParamByName("NOTA_SAIDA_RELACIONADA")->SetValue(seq);
          ins.ParamByName("NOTA_ENTRADA_RELACIONADA")->Clear();
          tipos = "NS";
        } else {
          ins.ParamByName("TIPO")->SetAsString("E");
          ins.ParamByName("NOTA_ENTRADA_RELACIONADA")->SetValue(seq);
          ins.ParamByName("NOTA_SAIDA_RELACIONADA")->Clear();
          tipos = "NE";
        }
      }
      nfe.Close();
    } else {
      ins.ParamByName("MODELO")->SetAsString(modelo == "1" || modelo == "01" ? "NF" : "NFP");
      const std::string valor = Txt(t.FieldByName("Valor")->Value());
      data::TQuery& nfp = *Q_BuscaNFP;
      nfp.Close();
      const auto emissao = importacaoxml::DataDoTexto(Txt(t.FieldByName("DataEmissao")->Value()));
      nfp.ParamByName("DATA_EMISSAO")->SetValue(emissao ? rtl::Variant(*emissao) : rtl::Variant());
      nfp.ParamByName("ESPECIE")->SetAsString(Txt(t.FieldByName("especie")->Value()));
      nfp.ParamByName("NUMERO")->SetValue(t.FieldByName("Nota")->Value());
      nfp.ParamByName("SERIE")->SetAsString(Txt(t.FieldByName("serie")->Value()));
      const bool comValor = valor != "0" && !valor.empty();
      nfp.ParamByName("FILTRA_VALOR")->SetAsInteger(comValor ? 1 : 0);
      nfp.ParamByName("VALOR")->SetAsFloat(comValor ? ValorXml(valor).value_or(0) : 0);
      nfp.Open();
      if (nfp.IsEmpty()) {
        ins.ParamByName("TIPO")->SetAsString("I");
        ins.ParamByName("SERIE")->SetAsString(Txt(t.FieldByName("serie")->Value()));
        ins.ParamByName("NUMERO_DOCUMENTO")->SetValue(t.FieldByName("Nota")->Value());
        ins.ParamByName("DATA_EMISSAO")->SetValue(nfp.ParamByName("DATA_EMISSAO")->Value());
      }
      for (nfp.First(); !nfp.Eof(); nfp.Next()) {
        ins.ParamByName("ID_NOTA_FISCAL_PRODUTOR")
            ->SetValue(nfp.FieldByName("ID_NOTA_FISCAL_PRODUTOR")->Value());
        ins.ParamByName("TIPO")->SetAsString("R");
      }
      nfp.Close();
    }
    ins.ExecSQL();
  }
  if (achouChave) {
    data::TQuery u(&Database1());
    u.SetSQLText(
        "UPDATE ZELTA_MAT.NOTA_ENTRADA SET TIPO_DOCUMENTOS_RELACIONADOS = :TIPOS"
        " WHERE SEQUENCIAL_NOTA_ENTRADA = :NOTA");
    u.ParamByName("TIPOS")->SetAsString(tipos);
    u.ParamByName("NOTA")->SetAsFloat(note);
    u.ExecSQL();
  }
}
