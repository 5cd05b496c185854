// TF_eDoc: what follows the invoices already sent: e-mail through the server, XML export,
// observations, the documents of billed invoices (trade bills, slips, voucher, stub list,
// pallet voucher) and undoing the billing of a load's invoices.
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "edoc/manager/CamposConsulta.h"
#include "edoc/manager/BlocosEdoc.h"
#include "edoc/outputs/ElementosRelatorio.h"
#include "edoc/manager/RespostasManager.h"
#include "edoc/outputs/SaidasEdoc.h"
#include "edoc/manager/U_eDoc.h"
#include "documents/U_Rel_Nota_Avulsa_Certificado_Inspecao.h"
#include "documents/U_eDocImpressaoDocumentos.h"
#include "edoc/manager/VerificacoesEdoc.h"
#include "finance/slips/U_EdocImpressaoBoleto.h"
#include "frame/reports/ChamadaExportacao.h"
#include "frame/DataModuleLibrary.h"
#include "frame/routines/Rotinas.h"
#include "frame/reports/U_Preview.h"
#include "frame/routines/U_ZELTA.h"
#include "frame/routines/U_ZELTA_Arquivos.h"
#include "frame/services/Webhooks.API.Reclassificacao.h"
#include "platform/print/DataSetPipeline.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Dialogs.h"
#include "platform/xml/XmlDom.h"
#include "printouts/ConsultasDuplicata.h"

using namespace vcl;

namespace {

constexpr auto Campo = edoc::CampoAparado;

constexpr auto Inteiro = edoc::CampoInteiro;

void Junta(std::string& lista, const std::string& numero) {
  lista += (lista.empty() ? "" : ",") + numero;
}

// Walks the selection once; the numbers of the rows `recusa` refuses, joined by ",".
template <class F>
std::string Recusadas(data::TQuery* selecao, F recusa) {
  std::string numeros;
  for (selecao->First(); !selecao->Eof(); selecao->Next())
    if (recusa(*selecao)) Junta(numeros, Campo(*selecao, "NUMERO_DOCUMENTO"));
  selecao->First();
  return numeros;
}

bool AutorizadaOuCancelada(data::TDataSet& q) {
  const std::string s = Campo(q, "SITUACAO");
  return !s.empty() && (s[0] == 'A' || s[0] == 'C');
}

// The refused numbers' warning between antes and depois, or the empty selection's; true when
// neither applies.
bool SelecaoAceita(data::TQuery* selecao, const std::string& numeros, const std::string& antes,
                   const std::string& depois) {
  if (!numeros.empty()) {
    MessageDlg(antes + numeros + depois, mtWarning, {mbOK});
    return false;
  }
  if (selecao->IsEmpty()) {
    MessageDlg("Atenção! Selecione uma nota para prosseguir! ", mtWarning, {mbOK});
    return false;
  }
  return true;
}

void Grava(const std::string& arquivo, const std::string& texto) {
  std::ofstream f(arquivo, std::ios::binary | std::ios::trunc);
  f.write(texto.data(), static_cast<std::streamsize>(texto.size()));
  f.close();
  if (!f) throw rtl::Exception("Não foi possível gravar o arquivo " + arquivo + ".");
}

std::string Barra(const std::string& pasta) {
  return !pasta.empty() && pasta.back() == '/' ? pasta : pasta + "/";
}

data::TQuery* Consulta(TF_eDoc* dono, const char* nome, const std::string& sql) {
  auto* q = Own<data::TQuery>(dono, nome, "TQuery", &Database1());
  q->SetName(nome);
  q->SetSQLText(sql);
  return q;
}

}  // namespace

// ------------------------------------------------------------------ selection checks

bool TF_eDoc::verificaSelecaoReenviarEmail(data::TQuery* selecao) {
  const std::string numeros =
      Recusadas(selecao, [](data::TDataSet& q) { return !AutorizadaOuCancelada(q); });
  return SelecaoAceita(selecao, numeros, "Para a(s) nota(s) ",
                       " selecionada(s) não é permitido envio de email! Somente é permitido "
                       "enviar e-mail de notas fiscais Autorizadas ou Canceladas! ");
}

bool TF_eDoc::verificaSelecaoExportaXml(data::TQuery* selecao) {
  const std::string numeros =
      Recusadas(selecao, [](data::TDataSet& q) { return !AutorizadaOuCancelada(q); });
  return SelecaoAceita(selecao, numeros, "A(s) nota(s) ",
                       " selecionada(s) não podem ser exportadas! Somente é permitido exportar "
                       "XML de notas fiscais Autorizadas ou Canceladas! ");
}

bool TF_eDoc::verificaSelecaoAutorizada(data::TQuery* selecao) {
  const std::string numeros = Recusadas(selecao, [](data::TDataSet& q) {
    const std::string s = Campo(q, "SITUACAO");
    if (s == "A") return false;
    return !((s == "D" || s == "P") && Inteiro(q, "FORMA_EMISSAO") != 1);
  });
  return SelecaoAceita(selecao, numeros,
                       "Não é permitido a impressão dos Documentos da(s) nota(s) ",
                       " pois somente é permitido a impressão de Documentos de notas fiscais "
                       "Autorizadas ou Emitidas em Contingência! ");
}

bool TF_eDoc::verificaSelecaoObservacoes(data::TQuery* selecao) {
  if (selecao->IsEmpty()) {
    MessageDlg("Selecione uma nota para prosseguir!", mtWarning, {mbOK});
    return false;
  }
  bool todasDigitacao = true, algumaCancelada = false;
  for (selecao->First(); !selecao->Eof(); selecao->Next()) {
    const std::string s = Campo(*selecao, "SITUACAO");
    todasDigitacao = todasDigitacao && s == "D";
    algumaCancelada = algumaCancelada || s == "C";
  }
  selecao->First();
  if (todasDigitacao || algumaCancelada) return true;
  MessageDlg("Somente é permitido alterar observações de notas fiscais em digitaçao!", mtWarning,
             {mbOK});
  return false;
}

bool TF_eDoc::verificaSelecaoFaturamento(data::TQuery* selecao) {
  const char* vazia = abaMDFeAtiva()  ? "Selecione um MDFe para processeguir!"
                      : abaCTeAtiva() ? "Selecione um CTe para prosseguir!"
                                      : "Selecione uma nota para prosseguir!";
  const char* bloqueada =
      abaMDFeAtiva()  ? "Somente é permitido Desfazer o faturamento de MDFe´s em digitaçao!"
      : abaCTeAtiva() ? "Somente é permitido Desfazer o faturamento de CTe´s em digitaçao!"
                      : "Somente é permitido Desfazer o faturamento de notas fiscais em digitaçao!";
  if (selecao->IsEmpty()) {
    MessageDlg(vazia, mtWarning, {mbOK});
    return false;
  }
  bool bloqueia = false;
  for (selecao->First(); !selecao->Eof() && !bloqueia; selecao->Next()) {
    if (Campo(*selecao, "SITUACAO") == "D") continue;
    // Each reading counts as "no" when it cannot be made.
    bool faturadaOutroPedido = false;
    try {
      data::TQuery q(&Database1());
      q.SetSQLText(
          "SELECT NVL(MAX(SEQUENCIAL_PEDIDO_FATURADO),0) P FROM ZELTA_MAT.NOTA_SAIDA"
          " WHERE SEQUENCIAL_NOTA_SAIDA = :N");
      q.ParamByName("N")->SetValue(selecao->FieldByName("SEQUENCIAL_NOTA")->Value());
      q.Open();
      faturadaOutroPedido = q.Fields()[0]->AsFloat() > 0;
    } catch (const rtl::EAbort&) {
      throw;
    } catch (const rtl::Exception&) {
    }
    const bool reentrega = Inteiro(*selecao, "REENTREGA") == 1;
    bloqueia = !faturadaOutroPedido && !reentrega;
  }
  selecao->First();
  if (bloqueia) {
    MessageDlg(bloqueada, mtWarning, {mbOK});
    return false;
  }
  return true;
}

// ------------------------------------------------------------------ e-mail

void TF_eDoc::btnReenviaClick(TObject*) {
  reenviarEmailFacade();
  if (TabSheetRomaneio->TabVisible() && PageControl1->ActivePage() == TabSheetRomaneio) {
    Q_NFeSelecionada->Close();
    Q_NFeSelecionada->Open();
    EnviarEmailTransportadora(Q_NFeSelecionada);
    enviarLayoutExpedicaoEmail(Q_NFeSelecionada);
  }
}

void TF_eDoc::gerenciaReenvioemails(data::TQuery* selecao) {
  struct TDestino {
    std::string chave, nome, numero;
    double entidade;
  };
  std::vector<TDestino> destinos;
  for (selecao->First(); !selecao->Eof(); selecao->Next()) {
    data::TQuery q(&Database1());
    q.SetSQLText(
        "SELECT D.ID_ENTIDADE, D.NOME FROM ZELTA_NFE.NOTA_FISCAL NF"
        "  JOIN ZELTA_VEN.ENTIDADE D ON D.ID_ENTIDADE = NF.ID_ENTIDADE_DESTINATARIO"
        " WHERE NF.ID_NOTA_FISCAL = :ID");
    q.ParamByName("ID")->SetValue(selecao->FieldByName("ID_NOTA_FISCAL")->Value());
    q.Open();
    destinos.push_back({Campo(*selecao, "CHAVE_ACESSO"), Campo(q, "NOME"),
                        Campo(*selecao, "NUMERO_DOCUMENTO"),
                        q.IsEmpty() ? 0 : q.FieldByName("ID_ENTIDADE")->AsFloat()});
  }
  selecao->First();
  for (const TDestino& d : destinos) enviarEmailNFe(d.chave, d.nome, d.numero, d.entidade);
}

void TF_eDoc::enviarEmailNFe(const std::string& chave, const std::string& nome_dest,
                             const std::string& numero, double id_entidade_dest) {
  enviarEmailEletronico(
      chave, id_entidade_dest, "NOTA FISCAL ELETRÔNICA : " + numero,
      "Segue em anexo o XML e o PDF da Nota Fiscal Eletrônica",
      "Não  existe email cadastrado para destinatário: " + nome_dest + ", nota :" + numero,
      "/ManagerAPIWeb/nfe/email", "! Nota: " + numero + " ! Destinatário :" + nome_dest, true);
}

// ------------------------------------------------------------------ XML export

int TF_eDoc::gerenciaExportacao(data::TQuery* selecao, const std::string& pasta) {
  const bool cte = abaCTeAtiva();
  int ignorados = 0;
  for (selecao->First(); !selecao->Eof(); selecao->Next()) {
    const bool gravado = abaMDFeAtiva() ? exportarXMLMDFe(Campo(*selecao, "CHAVE_ACESSO"), pasta)
                         : cte ? exportarXMLCTe(Campo(*selecao, "CHAVE_ACESSO"), pasta)
                             : exportarXMLNFe(Campo(*selecao, "CHAVE_ACESSO"), pasta,
                                              selecao->FieldByName("ID_NOTA_FISCAL")->AsFloat());
    if (!gravado) ++ignorados;
  }
  selecao->First();
  return ignorados;
}

bool TF_eDoc::gravarXmlExportado(const std::string& resposta, const std::string& raiz,
                                 const std::string& arquivo, const std::string& documento) {
  // What the server holds is not trusted: a text that is no whole document of that root, or
  // that carries a DTD, is left out and never written empty.
  const std::optional<std::string> xml = DocumentoProcessado(resposta, raiz);
  if (!xml) {
    exibirLog(documento +
                  ": o XML devolvido pelo Manager eDoc não pôde ser lido; o arquivo não "
                  "foi gravado.",
              clRed);
    return false;
  }
  Grava(arquivo, *xml);
  return true;
}

bool TF_eDoc::exportarXMLNFe(const std::string& chave, const std::string& pasta, double idNota) {
  try {
    exibirLog("Recuperando XML", clBlack);
    if (!abaNFSeAtiva()) {
      const std::string resposta =
          Manager.Get(urlManager("/ManagerAPIWeb/nfe/xml?ChaveNota=" + CodificaURL(chave)));
      validaException(resposta);
      data::TQuery q(&Database1());
      q.SetSQLText("SELECT NUMERO_DOCUMENTO FROM ZELTA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = :ID");
      q.ParamByName("ID")->SetAsFloat(idNota);
      q.Open();
      return gravarXmlExportado(resposta, "nfeProc", Barra(pasta) + chave + ".xml",
                                "NF-e " + Campo(q, "NUMERO_DOCUMENTO"));
    }
    // The service invoice by its own number and the company's city, inside the folder.
    data::TQuery q(&Database1());
    q.SetSQLText(
        "SELECT NF.NUMERO_DOCUMENTO, NF.DATA_EMISSAO, E.CNPJ, E.CIDADE"
        "  FROM ZELTA_NFE.NOTA_FISCAL NF"
        "  JOIN ZELTA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = NF.CODIGO_EMPRESA"
        " WHERE NF.ID_NOTA_FISCAL = :ID");
    q.ParamByName("ID")->SetAsFloat(idNota);
    q.Open();
    const std::string numero = Campo(q, "NUMERO_DOCUMENTO");
    const std::string data =
        q.FieldByName("DATA_EMISSAO")->IsNull()
            ? std::string()
            : rtl::FormatDateTime("dd/mm/yyyy", q.FieldByName("DATA_EMISSAO")->AsDateTime());
    const TCamposFormulario campos = {
        {"DtInicial", data},  {"DtFinal", data},
        {"NInicial", numero}, {"NFinal", numero},
        {"Tipo", "EMISSAO"},  {"NomeCidade", Campo(q, "CIDADE")},
        {"URL", "1"},         {"CNPJ", ApenasDigitos(Campo(q, "CNPJ"))}};
    const std::string resposta =
        Manager.Post(urlManager("/ManagerAPIWeb/nfse/exportaxml"), campos, TCodificacaoCorpo::W);
    validaException(resposta);
    const std::string endereco = rtl::Trim(resposta);
    const std::string completo = Manager.Cliente().Resolve(endereco);
    if (!EnderecoDoManager(completo, Manager.ServerURL()))
      throw rtl::Exception("O endereço do XML não pertence ao Manager eDoc da empresa: " +
                           TextoServidorParaLog(endereco, 200));
    const std::optional<std::string> documento =
        DocumentoExportado(Manager.Get(completo));
    if (!documento) {
      exibirLog("NFS-e " + numero +
                    ": o XML devolvido pelo Manager eDoc não pôde ser lido; o arquivo não foi "
                    "gravado.",
                clRed);
      return false;
    }
    Grava(Barra(pasta) + numero + ".xml", *documento);
    return true;
  } catch (const rtl::EAbort&) {
    throw;
  } catch (const rtl::Exception& e) {
    MessageDlg(std::string("Problemas ao exportar XML!\r") + e.what(), mtError, {mbOK});
    habilitarBotoes(true, true);
    throw rtl::Exception(std::string("Problemas ao exportar XML!\r") + e.what());
  }
}

// ------------------------------------------------------------------ observations

void TF_eDoc::btnObservacoesRomaneioClick(TObject*) {
  observacoes();
}

void TF_eDoc::btnObservacoesCompraGadoClick(TObject*) {
  observacoes();
}

void TF_eDoc::observacoes() {
  data::TQuery* selecao = abaCTeAtiva() ? selecionarCTe() : selecionarNFe();
  if (!verificaSelecaoObservacoes(selecao)) return;
  if (!EditorObservacaoEdoc()) {
    FuncaoIndisponivel("observações do documento");
    return;
  }
  selecao->First();
  Q_Observacoes->Close();
  Q_Observacoes->ParamByName("ID")->SetValue(
      selecao->FieldByName(abaCTeAtiva() ? "ID_CTE" : "ID_NOTA_FISCAL")->Value());
  Q_Observacoes->Open();
  auto* fonte = Own<data::TDataSource>(this, "DS_Q_Observacoes", "TDataSource");
  fonte->SetDataSet(Q_Observacoes);
  EditorObservacaoEdoc()(*this, Campo(*selecao, "SITUACAO"), Campo(*Q_Observacoes, "TIPO"), fonte);
}

// ------------------------------------------------------------------ documents of billed invoices

std::string TF_eDoc::tipoRemessaContaPadrao() {
  data::TQuery q(&Database1());
  q.SetSQLText(
      "SELECT MAX(CC.TIPO_REMESSA) TIPO, MAX(CC.ID_CONTA_PLUGBOLETO) ID_CONTA_PLUGBOLETO"
      "  FROM ZELTA_FIN.PARAMETROS P"
      "  JOIN ZELTA_FIN.CONTA_CORRENTE CC"
      "    ON CC.SEQUENCIAL_CONTA_CORRENTE = P.SEQ_CONTA_CORRENTE_DEFAULT"
      " WHERE P.CODIGO_EMPRESA = :E");
  q.ParamByName("E")->SetAsFloat(empresaDocumentos());
  q.Open();
  if (emProcesso() && !Campo(q, "ID_CONTA_PLUGBOLETO").empty()) return "PG";
  const std::string tipo = Campo(q, "TIPO");
  return tipo.empty() ? "SM" : tipo;
}

bool TF_eDoc::devolucaoEntradaBoleto(double codigoEmpresa) {
  data::TQuery q(&Database1());
  q.SetSQLText(
      "SELECT NVL(MAX(DEVOLUCAO_ENTRADA_BOLETO),0) D FROM ZELTA_MAT.PARAMETRO_MATERIAIS"
      " WHERE CODIGO_EMPRESA = :E");
  q.ParamByName("E")->SetAsFloat(codigoEmpresa);
  q.Open();
  return q.Fields()[0]->AsInteger() == 1;
}

void TF_eDoc::BtnCertificadosClick(TObject*) {
  data::TQuery* selecao = selecionarNFe();
  if (selecao->IsEmpty()) {
    MessageDlg("Atenção! Selecione uma nota para prosseguir! ", mtWarning, {mbOK});
    return;
  }
  ImprimeCertificadosSelecao(this, *selecao);
}

void TF_eDoc::btnDocumentosClick(TObject*) {
  const std::string remessa = tipoRemessaContaPadrao();
  if (remessa == "PM" || remessa == "PA") {
    // Accounts that register their slips at the bank-slip service get them from it.
    incluirBoletosPlugBoleto();
    return;
  }
  if (remessa != "SM") return;
  const bool paisExterior = CodigoPaisEmpresa() == 5860;
  struct Botoes {
    TF_eDoc& f;
    bool exterior;
    Botoes(TF_eDoc& j, bool e) : f(j), exterior(e) {
      if (!exterior) f.habilitarBotoes(false, false);
    }
    ~Botoes() {
      if (!exterior) f.habilitarBotoes(true, false);
    }
  } botoes(*this, paisExterior);

  if (abaCTeAtiva() || abaMDFeAtiva()) {
    AbreDocumentosCTe(*this, *selecionarCTe());
    return;
  }
  data::TQuery* selecao = selecionarNFe();
  LimpaClausulaIn(7);
  double ultimaNota = 0;
  for (selecao->First(); !selecao->Eof(); selecao->Next()) {
    if (Campo(*selecao, "ORIGEM") == "DE" &&
        !devolucaoEntradaBoleto(selecao->FieldByName("CODIGO_EMPRESA")->AsFloat()))
      continue;
    InsereClausulaIn(7, selecao->FieldByName("ID_NOTA_FISCAL")->Value());
  }
  if (!selecao->IsEmpty()) {
    selecao->Last();
    ultimaNota = selecao->FieldByName("ID_NOTA_FISCAL")->AsFloat();
  }
  selecao->First();
  struct Chaves {
    ~Chaves() {
      try {
        for (int c : {7, 8, 9}) LimpaClausulaIn(c);
      } catch (const rtl::Exception& e) {
        RegistraFalha(std::string("Chaves dos documentos não foram limpas: ") + e.what());
      }
    }
  } chaves;
  Q_Documentos_Financeiros->Close();
  Q_Documentos_Financeiros->Open();

  // The trade-bill statement by the first row's company and load.
  std::string sqlDuplicata;
  if (!Q_Documentos_Financeiros->IsEmpty()) {
    Q_Documentos_Financeiros->First();
    const std::string ramo =
        RamoAtividadeEmpresa(Q_Documentos_Financeiros->FieldByName("CODIGO_EMPRESA")->AsFloat());
    if (ramo != "FRIG" && ramo != "SOAP") {
      sqlDuplicata = consultas::ImpressaoDuplicata();
    } else if (Inteiro(*Q_Documentos_Financeiros, "QTDE_ZAVARUDI") <= 0 &&
               Campo(*Q_Documentos_Financeiros, "DISTRIBUICAO") != "C") {
      sqlDuplicata = consultas::ImpressaoDuplicataMetodoC();
      Q_VerificaZavarudi->Close();
      Q_VerificaZavarudi->ParamByName("SEQUENCIAL_ROMANEIO")
          ->SetValue(Q_Documentos_Financeiros->FieldByName("SEQUENCIAL_ROMANEIO")->Value());
      Q_VerificaZavarudi->Open();
      if (Q_VerificaZavarudi->FieldByName("QUANTIDADE")->AsFloat() > 0)
        sqlDuplicata = consultas::DuplicataSemTitulo();
    } else {
      sqlDuplicata = consultas::DuplicataZavarudi();
    }
  }
  LimpaClausulaIn(8);
  LimpaClausulaIn(9);
  bool duplicatas = false, boletos = false;
  double empresa = 0;
  bool devolucao = false;
  for (Q_Documentos_Financeiros->First(); !Q_Documentos_Financeiros->Eof();
       Q_Documentos_Financeiros->Next()) {
    const rtl::Variant nota =
        Q_Documentos_Financeiros->FieldByName("SEQUENCIAL_NOTA_SAIDA")->Value();
    if (Campo(*Q_Documentos_Financeiros, "DUPLICATA") == "S") {
      InsereClausulaIn(8, nota);
      duplicatas = true;
    } else {
      InsereClausulaIn(9, nota);
      boletos = true;
    }
    empresa = Q_Documentos_Financeiros->FieldByName("CODIGO_EMPRESA")->AsFloat();
    devolucao =
        Campo(*Q_Documentos_Financeiros, "ORIGEM") == "DE" && devolucaoEntradaBoleto(empresa);
  }
  auto* boleto = vcl::Create<TF_eDocImpressaoBoleto>(this);
  struct Libera {
    TF_eDocImpressaoBoleto* b;
    ~Libera() { b->Free(); }
  } libera{boleto};
  boleto->Empresa = empresa;
  boleto->SetEnviaBoletoApenasSeNaoExistir(0);
  boleto->NotaDevolucao = devolucao ? 1 : 0;

  if (duplicatas) {
    const rtl::Variant configurado = LeConfiguracao("imprime_duplicata");
    const std::string layout = configurado.IsNull() ? std::string() : configurado.AsString();
    const std::string nome = rtl::UpperCase(rtl::Trim(layout));
    if (!nome.empty() && nome != "PADRAO" && nome != "EX_EDOC_IMPRESSAO_DUPLICATA_HALVORN" &&
        nome != "EX_EDOC_IMPRESSAO_DUPLICATA_LURVANE" && nome != "EX_IMPRESSAO_DUPLICATA_HALVORN") {
      MessageDlg("Layout de Duplicata (" + layout +
                     ") não homologado para o eDoc! Verifique os parametros de configuração do "
                     "sistema.",
                 mtWarning, {mbOK});
      return;
    }
    if (nome == "PADRAO") {
      Q_Duplicata->Close();
      rtl::TStringList sql;
      sql.SetText(sqlDuplicata);
      sql.Add(
          "and nf.sequencial_nota_saida in (SELECT NUMERO FROM ZELTA.CLAUSULA_IN WHERE CHAVE = 8)");
      sql.Add("order by nf.nota_saida, numero_titulo");
      Q_Duplicata->SetSQL(sql);
      Q_Duplicata->Open();
      if (!Q_Duplicata->IsEmpty()) VisualizaRelatorio(*ppRpDuplicata);
    } else if (!nome.empty()) {
      TF_eDoc* janela = this;
      ExecutaImpressao(TOrigemImpressao::Duplicata, layout, &janela);
    }
  }
  if (!verificaSelecaoAutorizada(selecao)) return;
  if (boletos) {
    if (semTitulosEmAberto())
      MessageDlg(
          "Os Títulos a Receber estão baixados! Para reimprimir os boletos precisa ser feito "
          "direto no programa de Títulos a Receber.",
          mtWarning, {mbOK});
    else if (contasBoletoHomologadas())
      boleto->GerenciarGeracaoBoleto(opVisualizar, false, false);
  }
  QVoucher->Close();
  QVoucher->ParamByName("ID_NOTA_FISCAL")->SetAsFloat(ultimaNota);
  QVoucher->Open();
  if (!QVoucher->IsEmpty()) VisualizaRelatorio(*ppVoucher);
  // The stub list and the pallet voucher of the last invoice; their errors stop nothing.
  const std::pair<const TSaidaNotaEdoc*, const char*> saidas[] = {
      {&RelacaoCanhotosEdoc(), "relação de canhotos"}, {&ValePalletEdoc(), "vale pallet"}};
  for (const auto& [saida, nome] : saidas) {
    if (!*saida) {
      FuncaoIndisponivel(nome);
      continue;
    }
    try {
      (*saida)(*this, ultimaNota);
    } catch (const rtl::EAbort&) {
    } catch (const rtl::Exception& e) {
      RegistraFalha(std::string("Documento da nota não visualizado: ") + e.what());
    }
  }
}

// ------------------------------------------------------------------ undo billing

bool TF_eDoc::romaneioPossuiReclassificacao(double romaneio) {
  return RomaneioPossuiReclassificacao(romaneio);
}

void TF_eDoc::enviarReclassificacaoWebhook(const std::string& AId_Reclassificacao,
                                           const std::string& AOperacao) {
  if (!romaneioPossuiReclassificacao(TextoParaValor(AId_Reclassificacao, 0)) ||
      !RecursoIntegracaoHabilitado("QuorvexWebhooks", "Reclassificacao"))
    return;
  try {
    TReclassificacao conector;
    const std::string r = conector.Post_Reclassificacao(AId_Reclassificacao, AOperacao, "FAT", "N");
    if (r != "OK") throw rtl::Exception(r);
  } catch (const std::exception& e) {
    throw rtl::Exception(std::string("Erro ao comunicar com o WebHooks \r") + e.what());
  }
}

void TF_eDoc::excluirControleICMSSTRetido(double notaSaida) {
  data::TQuery q(&Database1());
  q.SetSQLText(
      "DELETE FROM ZELTA_VEN.CONTROLE_ICMSST_RETIDO WHERE SEQUENCIAL_NOTA_SAIDA = :P_NOTA_SAIDA");
  q.ParamByName("P_NOTA_SAIDA")->SetAsFloat(notaSaida);
  q.ExecSQL();
}

void TF_eDoc::recalcularICMSSTRetido(const std::string& notaSaida) {
  data::TQuery linhas(&Database1());
  linhas.SetSQLText(
      "SELECT C.ID_CONTROLE_ICMSST_RETIDO, C.SEQUENCIAL_NOTA_ENTRADA, C.CODIGO_MATERIAL\n"
      "  FROM ZELTA_VEN.CONTROLE_ICMSST_RETIDO C\n"
      "  JOIN ZELTA_MAT.ITEM_ENTRADA I ON I.SEQUENCIAL_NOTA_ENTRADA = C.SEQUENCIAL_NOTA_ENTRADA\n"
      "                               AND I.CODIGO_MATERIAL = C.CODIGO_MATERIAL\n"
      " WHERE C.SEQUENCIAL_NOTA_SAIDA = :NOTA\n"
      " ORDER BY C.ID_CONTROLE_ICMSST_RETIDO");
  linhas.ParamByName("NOTA")->SetAsString(notaSaida);
  linhas.Open();
  if (linhas.IsEmpty() || linhas.FieldByName("SEQUENCIAL_NOTA_ENTRADA")->AsFloat() <= 0) return;
  for (; !linhas.Eof(); linhas.Next()) {
    // What the inbound item still has, over the control rows of the other outbound invoices.
    data::TQuery q(&Database1());
    q.SetSQLText(
        "SELECT MAX(I.QUANTIDADE) - NVL(SUM(C.UNIDADES_UTILIZADAS),0) SALDO,\n"
        "       MIN(C.ID_CONTROLE_ICMSST_RETIDO) PRIMEIRO\n"
        "  FROM ZELTA_MAT.ITEM_ENTRADA I\n"
        "  LEFT JOIN ZELTA_VEN.CONTROLE_ICMSST_RETIDO C\n"
        "    ON C.SEQUENCIAL_NOTA_ENTRADA = I.SEQUENCIAL_NOTA_ENTRADA\n"
        "   AND C.CODIGO_MATERIAL = I.CODIGO_MATERIAL AND C.SEQUENCIAL_NOTA_SAIDA <> :NOTA\n"
        " WHERE I.SEQUENCIAL_NOTA_ENTRADA = :ENTRADA AND I.CODIGO_MATERIAL = :MATERIAL");
    q.ParamByName("NOTA")->SetAsString(notaSaida);
    q.ParamByName("ENTRADA")->SetAsString(Campo(linhas, "SEQUENCIAL_NOTA_ENTRADA"));
    q.ParamByName("MATERIAL")->SetAsString(Campo(linhas, "CODIGO_MATERIAL"));
    q.Open();
    if (q.IsEmpty() || q.FieldByName("PRIMEIRO")->IsNull() ||
        q.FieldByName("SALDO")->AsFloat() <= 0)
      continue;
    data::TQuery u(&Database1());
    u.SetSQLText(
        "UPDATE ZELTA_VEN.CONTROLE_ICMSST_RETIDO SET UNIDADES_DISPONIVEIS = :SALDO"
        " WHERE ID_CONTROLE_ICMSST_RETIDO = :ID");
    u.ParamByName("SALDO")->SetAsFloat(q.FieldByName("SALDO")->AsFloat());
    u.ParamByName("ID")->SetAsString(Campo(q, "PRIMEIRO"));
    u.ExecSQL();
  }
}

void TF_eDoc::btnDesfazerClick(TObject*) {
  data::TQuery* selecao = selecionarNFe();
  if (!verificaSelecaoFaturamento(selecao)) return;
  if (MessageDlg("Deseja desfazer o faturamento da(s) nota(s) selecionada(s)?", mtConfirmation,
                 {mbYes, mbNo}) != mrYes)
    return;
  Q_Romaneio->First();
  const int reentregas = Inteiro(*Q_Romaneio, "QTDE_REENTREGA");
  if (reentregas > 0 && reentregas != V_QtdeReentradaSelecionado &&
      MessageDlg("Atenção! Este Romaneio possui pedidos de Reentrega que não foram selecionados. "
                 "Deseja continuar?",
                 mtConfirmation, {mbYes, mbNo}) != mrYes)
    return;
  habilitarBotoes(false, false);
  const std::vector<double> processadas = IdsSelecao(*selecao, "ID_NOTA_FISCAL");
  struct TLinha {
    double romaneio, pedido, notaSaida;
    bool reentrega;
  };
  std::vector<TLinha> linhas;
  Q_Romaneio->First();
  Q_VerificaControle->Close();
  Q_VerificaControle->ParamByName("NOTA")->SetValue(
      Q_Romaneio->FieldByName("SEQUENCIAL_NOTA")->Value());
  Q_VerificaControle->Open();
  const bool temControle = !Q_VerificaControle->IsEmpty();
  for (; !Q_Romaneio->Eof(); Q_Romaneio->Next()) {
    if (Inteiro(*Q_Romaneio, "SEL") != 1) continue;
    data::TQuery p(&Database1());
    p.SetSQLText(
        "SELECT SEQUENCIAL_PEDIDO FROM ZELTA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = :N");
    p.ParamByName("N")->SetValue(Q_Romaneio->FieldByName("SEQUENCIAL_NOTA")->Value());
    p.Open();
    linhas.push_back({Q_Romaneio->FieldByName("SEQUENCIAL_ROMANEIO")->AsFloat(),
                      p.IsEmpty() ? 0 : p.Fields()[0]->AsFloat(),
                      Q_Romaneio->FieldByName("SEQUENCIAL_NOTA")->AsFloat(),
                      Campo(*Q_Romaneio, "REENTREGA") == "Sim"});
  }
  data::TDatabase& db = Database1();
  try {
    // One transaction per load row: a failure keeps the rows undone before it.
    for (const TLinha& l : linhas) {
      if (!db.InTransaction()) db.StartTransaction();
      enviarReclassificacaoWebhook(rtl::FormatFloat("0", l.romaneio), "D");
      data::TQuery proc(&db);
      proc.SetSQLText(
          "BEGIN ZELTA_VEN.PKG_NOTA_SAIDA.DESFAZER_FATURAMENTO(:SEQ_ROMANEIO, "
          ":SEQUENCIAL_PEDIDO); END;");
      proc.ParamByName("SEQ_ROMANEIO")->SetAsFloat(l.romaneio);
      proc.ParamByName("SEQUENCIAL_PEDIDO")->SetAsFloat(l.pedido);
      proc.ExecSQL();
      if (!l.reentrega && temControle) {
        recalcularICMSSTRetido(rtl::FormatFloat("0", l.notaSaida));
        excluirControleICMSSTRetido(l.notaSaida);
      }
      db.Commit();
    }
  } catch (...) {
    if (db.InTransaction()) db.Rollback();
    habilitarBotoes(true, true);
    reselecionarDocumentos(processadas);
    throw;
  }
  MessageDlg("Processamento Concluído!", mtInformation, {mbOK});
  reselecionarDocumentos(processadas);
  habilitarBotoes(true, false);
}

// ------------------------------------------------------------------ queries and reports

void TF_eDoc::MontaDocumentos() {
  Q_Observacoes = Consulta(
      this, "Q_Observacoes",
      "SELECT 'ns' TIPO, NS.SEQUENCIAL_NOTA_SAIDA CHAVE, NS.OBSERVACOES_CORPO OBSERVACOES\n"
      "  FROM ZELTA_NFE.NOTA_FISCAL NF\n"
      "  JOIN ZELTA_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_NOTA_SAIDA = NF.SEQUENCIAL_NOTA\n"
      " WHERE NF.ID_NOTA_FISCAL = :ID AND NF.TIPO_DOCUMENTO = 1\n"
      "UNION ALL\n"
      "SELECT 'ne', NE.SEQUENCIAL_NOTA_ENTRADA, NE.OBSERVACOES_ADICIONAIS\n"
      "  FROM ZELTA_NFE.NOTA_FISCAL NF\n"
      "  JOIN ZELTA_MAT.NOTA_ENTRADA NE ON NE.SEQUENCIAL_NOTA_ENTRADA = NF.SEQUENCIAL_NOTA\n"
      " WHERE NF.ID_NOTA_FISCAL = :ID AND NF.TIPO_DOCUMENTO = 0\n"
      "UNION ALL\n"
      "SELECT 'ct', C.ID_CTE, C.OBSERVACOES_GERAIS FROM ZELTA_FIS.CTE C WHERE C.ID_CTE = :ID");
  Q_Documentos_Financeiros = Consulta(
      this, "Q_Documentos_Financeiros",
      "SELECT NF.ID_NOTA_FISCAL, NF.CODIGO_EMPRESA, NF.ORIGEM, N.SEQUENCIAL_NOTA_SAIDA,\n"
      "       N.SEQUENCIAL_ROMANEIO, R.DISTRIBUIR DISTRIBUICAO,\n"
      "       (SELECT COUNT(*)\n"
      "          FROM ZELTA_VEN.PEDIDO PR\n"
      "          JOIN ZELTA_FIN.REPRESENTANTE REP\n"
      "            ON REP.CODIGO_REPRESENTANTE = PR.CODIGO_REPRESENTANTE\n"
      "          JOIN ZELTA_VEN.TIPO_COMISSAO TC ON TC.ID_TIPO_COMISSAO = REP.ID_TIPO_COMISSAO\n"
      "          JOIN ZELTA_FIN.CLIENTE CL ON CL.CODIGO_CLIENTE = PR.CODIGO_CLIENTE\n"
      "         WHERE PR.SEQUENCIAL_ROMANEIO = N.SEQUENCIAL_ROMANEIO\n"
      "           AND TC.COMPOSICAO = 'R'\n"
      "           AND REP.ID_ENTIDADE = CL.ID_ENTIDADE) QTDE_ZAVARUDI,\n"
      "       CASE WHEN EC.TIPO = 'CA' THEN 'S' ELSE 'N' END DUPLICATA\n"
      "  FROM ZELTA_NFE.NOTA_FISCAL NF\n"
      "  JOIN ZELTA_MAT.NOTA_SAIDA N ON N.SEQUENCIAL_NOTA_SAIDA = NF.SEQUENCIAL_NOTA\n"
      "  LEFT JOIN ZELTA_VEN.ROMANEIO R ON R.SEQUENCIAL_ROMANEIO = N.SEQUENCIAL_ROMANEIO\n"
      "  LEFT JOIN ZELTA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = N.SEQUENCIAL_PEDIDO\n"
      "  LEFT JOIN ZELTA_FIN.ESPECIE_COBRANCA EC\n"
      "    ON EC.ID_ESPECIE_COBRANCA = NVL(P.ID_ESPECIE_COBRANCA, N.ID_ESPECIE_COBRANCA)\n"
      " WHERE NF.ID_NOTA_FISCAL IN (SELECT NUMERO FROM ZELTA.CLAUSULA_IN WHERE CHAVE = 7)\n"
      "   AND NF.TIPO_DOCUMENTO = 1\n"
      " ORDER BY N.SEQUENCIAL_NOTA_SAIDA DESC");
  Q_VerificaZavarudi =
      Consulta(this, "Q_VerificaZavarudi",
               "SELECT COUNT(*) QUANTIDADE\n"
               "  FROM ZELTA_VEN.PEDIDO P, ZELTA_FIN.REPRESENTANTE R\n"
               " WHERE P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO\n"
               "   AND R.CODIGO_REPRESENTANTE = P.CODIGO_REPRESENTANTE AND R.ID_TIPO_COMISSAO = 3");
  QVoucher = Consulta(
      this, "QVoucher",
      "SELECT B.ID_BOLETIM_OCORRENCIA_DEV, B.DATA, B.VALOR_VOUCHER, NF.NUMERO_DOCUMENTO,\n"
      "       NF.SERIE, D.NOME CLIENTE\n"
      "  FROM ZELTA_NFE.NOTA_FISCAL NF\n"
      "  JOIN ZELTA_MAT.NOTA_SAIDA N ON N.SEQUENCIAL_NOTA_SAIDA = NF.SEQUENCIAL_NOTA\n"
      "  JOIN ZELTA_VEN.BOLETIM_OCORRENCIA_DEV B ON B.SEQUENCIAL_PEDIDO = N.SEQUENCIAL_PEDIDO\n"
      "  LEFT JOIN ZELTA_VEN.ENTIDADE D ON D.ID_ENTIDADE = NF.ID_ENTIDADE_DESTINATARIO\n"
      " WHERE NF.ID_NOTA_FISCAL = :ID_NOTA_FISCAL AND NF.TIPO_DOCUMENTO = 1\n"
      "   AND B.OPERACAO = 'C' AND NVL(B.VOUCHER_UTILIZADO,0) = 0\n"
      " ORDER BY B.ID_BOLETIM_OCORRENCIA_DEV");
  QVoucher->AfterOpen = [](data::TDataSet& q) {
    if (data::TField* f = q.FindField("VALOR_VOUCHER")) f->SetDisplayFormat("#,0.00");
    if (data::TField* f = q.FindField("DATA")) f->SetDisplayFormat("dd/mm/yyyy");
  };
  Q_VerificaControle = Consulta(this, "Q_VerificaControle",
                                "SELECT ID_CONTROLE_ICMSST_RETIDO FROM "
                                "ZELTA_VEN.CONTROLE_ICMSST_RETIDO\n"
                                " WHERE SEQUENCIAL_NOTA_SAIDA = :NOTA");
  Q_Duplicata = Consulta(this, "Q_Duplicata", consultas::ImpressaoDuplicata());
  Q_Duplicata->AfterOpen = [](data::TDataSet& q) {
    for (const char* campo : {"VALOR", "DESCONTO"})
      if (data::TField* f = q.FindField(campo)) f->SetDisplayFormat("#,0.00");
    // The due date comes out of a DECODE: shown as a date whatever type the engine gives.
    for (const char* campo : {"DATA_EMISSAO", "DATA_VENCIMENTO"})
      if (data::TField* f = q.FindField(campo))
        f->OnGetText = [](data::TField& c, std::string& texto, bool) {
          if (!c.IsNull()) texto = rtl::FormatDateTime("dd/mm/yyyy", c.AsDateTime());
        };
  };
  ppRpDuplicata = MontaDuplicataPadrao();
  ppVoucher = MontaVoucher();
}

namespace {

print::TReportElement Rotulo(const std::string& texto, double x, double y, double w,
                             double tamanho = 8, bool negrito = false) {
  print::TReportElement e;
  e.Text = texto;
  e.Left = x;
  e.Top = y;
  e.Width = w;
  e.Height = tamanho * 0.5;
  e.Font.Size = tamanho;
  e.Font.Bold = negrito;
  return e;
}

print::TReportElement Valor(const std::string& campo, double x, double y, double w,
                            print::TAlinhamento a = print::TAlinhamento::Esquerda) {
  print::TReportElement e = Rotulo("", x, y, w);
  e.Kind = print::TReportElement::TKind::DBText;
  e.Field = campo;
  e.Name = campo;
  e.Alinhamento = a;
  return e;
}

}  // namespace

std::unique_ptr<print::TReport> TF_eDoc::MontaDuplicataPadrao() {
  // The standard trade bill: one block per title of the invoices under key 8.
  auto r = std::make_unique<print::TReport>();
  r->Title = "Duplicata";
  auto pipe = std::make_shared<print::TDataSetPipeline>(*Q_Duplicata);
  pipelines_.push_back(pipe);
  r->Pipeline = pipe.get();
  const double w = r->PrintableWidth();
  print::TReportBand& d = r->Detail;
  d.Height = 48;
  print::TReportElement caixa;
  caixa.Kind = print::TReportElement::TKind::Frame;
  caixa.Width = w;
  caixa.Height = 44;
  d.Add(caixa);
  d.Add(Rotulo("DUPLICATA", 2, 2, 60, 14, true));
  d.Add(Rotulo("Nº da Duplicata", 2, 11, 40, 7, true));
  d.Add(Valor("NUMERO_TITULO", 2, 15, 40));
  d.Add(Rotulo("Nota Fiscal", 45, 11, 30, 7, true));
  d.Add(Valor("NOTA_SAIDA", 45, 15, 30));
  d.Add(Rotulo("Vencimento", 80, 11, 30, 7, true));
  d.Add(Valor("DATA_VENCIMENTO", 80, 15, 30));
  d.Add(Rotulo("Valor", 150, 11, 38, 7, true));
  d.Add(Valor("VALOR", 150, 15, 38, print::TAlinhamento::Direita));
  d.Add(Rotulo("Sacado", 2, 23, 30, 7, true));
  d.Add(Valor("RAZAO_SOCIAL", 2, 27, 120));
  d.Add(Valor("CGC", 125, 27, 40));
  d.Add(Valor("ENDERECO", 2, 32, 120));
  d.Add(Valor("DESCRICAO", 2, 37, 80));
  d.Add(Valor("UF", 85, 37, 10));
  return r;
}

std::unique_ptr<print::TReport> TF_eDoc::MontaVoucher() {
  auto r = std::make_unique<print::TReport>();
  r->Title = "Voucher";
  auto pipe = std::make_shared<print::TDataSetPipeline>(*QVoucher);
  pipelines_.push_back(pipe);
  r->Pipeline = pipe.get();
  print::TReportBand& d = r->Detail;
  d.Height = 30;
  d.Add(Rotulo("VOUCHER", 2, 2, 60, 14, true));
  d.Add(saidas::Imagem("ppImage7", 160, 1, 28, 10));
  d.Add(Rotulo("Cliente", 2, 11, 30, 7, true));
  d.Add(Valor("CLIENTE", 2, 15, 120));
  d.Add(Rotulo("Nota Fiscal", 125, 11, 30, 7, true));
  d.Add(Valor("NUMERO_DOCUMENTO", 125, 15, 30));
  d.Add(Rotulo("Data", 2, 21, 30, 7, true));
  d.Add(Valor("DATA", 2, 25, 30));
  d.Add(Rotulo("Valor", 125, 21, 30, 7, true));
  d.Add(Valor("VALOR_VOUCHER", 125, 25, 40, print::TAlinhamento::Direita));
  d.BeforePrint = [this](print::TReportBand& b) { carregarLogoRelatorio(b, "ppImage7"); };
  return r;
}
