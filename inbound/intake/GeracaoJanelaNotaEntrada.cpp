// "&Gerar Nota Entrada": one checked, authorised addressed document becomes an inbound note:
// its situation asked of the tax authority, its XML downloaded when missing, its layout
// checked and the document handed to the XML import window.
#include <memory>

#include "edoc/manager/U_ControleTipoDocumento.h"
#include "frame/DataModuleLibrary.h"
#include "frame/services/RetornoManager.h"
#include "inbound/import/AberturaImportacaoXml.h"
#include "inbound/import/LeituraImportacaoXml.h"
#include "inbound/import/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"
#include "inbound/intake/U_Nota_Entrada_Novo.h"
#include "platform/edockit/SpdCTe.h"
#include "platform/edockit/SpdNFe.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Dialogs.h"

using namespace vcl;

struct TF_Nota_Entrada_Novo::TLinhaDFe {
  double id = 0;
  std::int64_t empresa = 0;
  std::string chave, especie, situacao, ultimoEvento, nsu;
  bool xmlGuardado = false;
};

namespace {

using TJanelaImportacao = TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo;

std::string Campo(data::TQuery& q, const char* nome) {
  data::TField* f = q.FieldByName(nome);
  return f->IsNull() ? std::string() : rtl::Trim(f->AsString());
}

std::string CnpjDaEmpresa(std::int64_t empresa) {
  data::TQuery q(&Database1());
  q.SetSQLText("SELECT CNPJ FROM ZELTA_FIS.EMPRESA WHERE CODIGO_EMPRESA = :E");
  q.ParamByName("E")->SetAsFloat(static_cast<double>(empresa));
  q.Open();
  return q.Eof() || q.Fields()[0]->IsNull() ? std::string() : q.Fields()[0]->AsString();
}

std::string UfDaEmpresa(std::int64_t empresa) {
  data::TQuery q(&Database1());
  q.SetSQLText("SELECT UF FROM ZELTA_FIS.EMPRESA WHERE CODIGO_EMPRESA = :E");
  q.ParamByName("E")->SetAsFloat(static_cast<double>(empresa));
  q.Open();
  return q.Eof() || q.Fields()[0]->IsNull() ? std::string() : q.Fields()[0]->AsString();
}

std::string Maiusculas(const std::string& s) {
  return rtl::UpperCase(rtl::Trim(s));
}

bool EventoImpede(const std::string& evento) {
  for (const char* e : {"3", "4", "DO", "OR", "X"})
    if (evento == e) return true;
  return false;
}

}  // namespace

void TF_Nota_Entrada_Novo::LigaGeracaoNota() {
  b_importa_nota->OnClick = [this](TObject* s) { b_importa_notaClick(s); };
  btnForcarDownloadXML->SetCaption("Forçar importação do XML");
  btnForcarDownloadXML->OnClick = [this](TObject* s) { btnForcarDownloadXMLClick(s); };
}

bool TF_Nota_Entrada_Novo::LeLinhaDFe(double id, TLinhaDFe& linha) {
  data::TQuery q(&Database1());
  q.SetSQLText(
      "SELECT MDE.ID_MDECONSULTARETORNO, MDE.CODIGO_EMPRESA, MDE.CHAVE, MDE.TIPO_CONSULTA,"
      "       MDE.SITUACAO_NFE, MDE.XML_DOWNLOAD, MDE.NSU,"
      "       (SELECT H.EVENTO FROM ZELTA_NFE.HISTORICO_MANIFESTO H"
      "         WHERE H.CHAVE_ACESSO = MDE.CHAVE AND H.ID_HISTORICO_MANIFESTO ="
      "               (SELECT MAX(H2.ID_HISTORICO_MANIFESTO) FROM ZELTA_NFE.HISTORICO_MANIFESTO H2"
      "                 WHERE H2.CHAVE_ACESSO = MDE.CHAVE)) ULTIMO_EVENTO"
      "  FROM ZELTA_FIS.MDE_CONSULTARETORNO MDE"
      " WHERE MDE.ID_MDECONSULTARETORNO = :ID");
  q.ParamByName("ID")->SetAsFloat(id);
  q.Open();
  if (q.Eof()) return false;
  linha.id = id;
  linha.empresa = q.FieldByName("CODIGO_EMPRESA")->IsNull()
                      ? 0
                      : static_cast<std::int64_t>(q.FieldByName("CODIGO_EMPRESA")->AsFloat());
  linha.chave = Campo(q, "CHAVE");
  linha.especie = Maiusculas(Campo(q, "TIPO_CONSULTA"));
  linha.situacao = Campo(q, "SITUACAO_NFE");
  linha.xmlGuardado = Campo(q, "XML_DOWNLOAD") == "S";
  linha.ultimoEvento = Maiusculas(Campo(q, "ULTIMO_EVENTO"));
  std::string nsu = Campo(q, "NSU");
  if (const auto ponto = nsu.find('.'); ponto != std::string::npos) nsu.resize(ponto);
  linha.nsu = nsu.size() < 15 ? std::string(15 - nsu.size(), '0') + nsu : nsu;
  return true;
}

bool TF_Nota_Entrada_Novo::LinhaSelecionada(TLinhaDFe& linha) {
  data::TQuery& q = *Q_ImportacaoXML;
  for (int i = 0; i < q.RecordCount(); ++i) {
    data::TRowPeek peek(q, i);
    const rtl::Variant check = q.FieldByName("CHECK")->Value();
    if (check.IsNull() || check.AsInteger() != 1) continue;
    if (Maiusculas(Campo(q, "SITUACAO")) != "AUTORIZADA") continue;
    return LeLinhaDFe(q.FieldByName("ID_MDECONSULTARETORNO")->AsFloat(), linha);
  }
  return false;
}

void TF_Nota_Entrada_Novo::PesquisaGuardandoLog(bool limpa) {
  vLimpaMemo = limpa;
  try {
    btnLocalizaClick(btnLocaliza);
  } catch (...) {
    vLimpaMemo = true;
    throw;
  }
  vLimpaMemo = true;
}

void TF_Nota_Entrada_Novo::b_importa_notaClick(TObject*) {
  const int autorizadas = QuantidadeSelecionadaAutorizada();
  if (autorizadas == 0) {
    AdicionaResultado("Nenhuma nota foi selecionada para gerar a entrada!", clRed);
    return;
  }
  if (autorizadas > 1) {
    const std::string texto = "Não é permitido selecionar mais que 1 nota simultaneamente!";
    AdicionaResultado(texto, clRed);
    MessageDlg(texto, mtWarning, {mbOK});
    return;
  }
  // The import commits by itself: work another window left pending is not taken along.
  try {
    ExigeSessaoSemPendencias("gerar a nota de entrada");
  } catch (const rtl::Exception& e) {
    AdicionaResultado(e.what(), clRed);
    return;
  }
  redtResultado->Lines()->Clear();

  TLinhaDFe linha;
  if (!LinhaSelecionada(linha)) {
    AdicionaResultado("Nenhuma nota foi selecionada para gerar a entrada!", clRed);
    return;
  }
  const std::string& chave = linha.chave;
  const bool cte = linha.especie == "CTE";
  geracaodfe::TReservaLinha reserva(Database1(), linha.id);
  if (!reserva.Tomada()) {
    AdicionaResultado(geracaodfe::kLinhaEmUso + chave, clRed);
    PesquisaGuardandoLog(false);
    return;
  }

  const std::int64_t empresa = EmpresaOuAtual();
  const std::string cnpjEmitente = chave.size() >= 20 ? chave.substr(6, 14) : "";
  const std::string ufEmitente =
      geracaodfe::UFPorCodigoOrgao(Database1(), chave.substr(0, std::min<size_t>(2, chave.size())));
  std::string resposta;
  if (cte) {
    std::unique_ptr<edockit::TspdCTe> comp = CriaComponenteCTe(static_cast<int>(empresa));
    AdicionaResultado("Consultando situação do CTe na Sefaz.", clBlack);
    comp->CNPJ = cnpjEmitente;
    comp->UF = ufEmitente;
    resposta = comp->ConsultarCT(chave);
  } else {
    std::unique_ptr<edockit::TspdNFe> comp = CriaComponenteNFe(static_cast<int>(empresa));
    AdicionaResultado("Consultando situação da NFe na Sefaz.", clBlack);
    comp->CNPJ = cnpjEmitente;
    comp->UF = ufEmitente;
    resposta = comp->ConsultarNF(chave);
  }
  TRetornoManager retorno;
  LerRetornoConsultaDFe(resposta, retorno);
  const int status = geracaodfe::StatusDaResposta(retorno.situacao);
  const std::string situacao = geracaodfe::SituacaoDoStatus(status);

  bool recusada = false;
  if (situacao == "CANCELADA") {
    geracaodfe::MarcaCancelada(Database1(), linha.id);
    AdicionaResultado((cte ? "Esse CTe foi cancelado na SEFAZ! Chave de acesso: "
                           : "Essa NFe foi cancelada na SEFAZ! Chave de acesso: ") +
                          chave,
                      clRed);
    recusada = true;
  }
  if (!recusada && !linha.xmlGuardado && (status == 138 || status == 100)) {
    AdicionaResultado("Buscando xml pendente de importação.", clBlack);
    if (!ForcaDownloadXml(linha)) return;
  }
  if (!recusada && situacao != "AUTORIZADA") {
    // Only the statuses that deny the document are a denial; any other answer is the
    // authority's reason, and the row stays as it was.
    AdicionaResultado(retorno.descricaoSituacao.empty()
                          ? "A Sefaz não informou a situação do documento. Chave de acesso: " +
                                chave
                          : retorno.descricaoSituacao,
                      clRed);
    recusada = true;
  }
  if (!recusada) {
    const std::string motivo = ValidaSituacaoNota(linha.situacao);
    if (!motivo.empty()) {
      AdicionaResultado(motivo + " Chave de acesso: " + chave, clRed);
      recusada = true;
    }
  }
  if (!recusada && EventoImpede(linha.ultimoEvento)) {
    AdicionaResultado(
        "Não é permitido gerar entrada quando o evento do Manifesto é \"Desconhecimento da "
        "Operação\", \"Operação não realizada\" ou \"Desacordo(CTe)\"! Chave de acesso: " +
            chave,
        clRed);
    recusada = true;
  }
  // A refusal inside the import stays readable too; the search after a shown window clears.
  if (!recusada) recusada = !ImportaDocumentoDFe(empresa, chave, linha.especie);
  PesquisaGuardandoLog(!recusada);
}

void TF_Nota_Entrada_Novo::btnForcarDownloadXMLClick(TObject*) {
  if (!Q_ImportacaoXML->Active() || Q_ImportacaoXML->IsEmpty()) return;
  TLinhaDFe linha;
  if (!LeLinhaDFe(Q_ImportacaoXML->FieldByName("ID_MDECONSULTARETORNO")->AsFloat(), linha))
    return;
  ForcaDownloadXml(linha);
}

bool TF_Nota_Entrada_Novo::ForcaDownloadXml(const TLinhaDFe& linha) {
  const bool cte = linha.especie == "CTE";
  const std::string cnpj = CnpjDaEmpresa(EmpresaOuAtual());
  grd_ImportacaoXML->SetEnabled(false);
  std::string resposta, xml, erro;
  TRetornoManager retorno;
  int status = 0;
  bool resumo = false;
  try {
    std::unique_ptr<edockit::TspdComponente> comp;
    if (cte) {
      std::unique_ptr<edockit::TspdCTe> c = CriaComponenteCTe(static_cast<int>(linha.empresa));
      const std::string orgao = geracaodfe::CodigoOrgaoPorUF(Database1(), c->UF);
      AdicionaResultado("Executando download da NFe.", clBlack);
      resposta = c->ConsultarDistribuicaoDFe(orgao, cnpj, linha.nsu,
                                             edockit::TspdCTe::TTipoNsu::kNsuEspecifico);
      comp = std::move(c);
    } else {
      std::unique_ptr<edockit::TspdNFe> c = CriaComponenteNFe(static_cast<int>(linha.empresa));
      const std::string orgao = geracaodfe::CodigoOrgaoPorUF(Database1(), c->UF);
      AdicionaResultado("Executando download da NFe.", clBlack);
      resposta = c->ConsultarDistribuicaoDFeChave(orgao, cnpj, linha.chave);
      comp = std::move(c);
    }
    LerRetornoConsultaDFe(resposta, retorno);
    // A summary's own situation (cSitNFe) speaks for the document, as the parser reads it.
    status = geracaodfe::StatusDaResposta(retorno.situacao);
    const std::string situacao = geracaodfe::SituacaoDoStatus(status);
    std::string docZip;
    LerDocZipDistribuicao(resposta, docZip);
    if (situacao == "CANCELADA") {
      geracaodfe::MarcaCancelada(Database1(), linha.id);
    } else if (situacao != "DENEGADA" && !docZip.empty()) {
      try {
        // What the distribution sends is the outside's: unpacked under the kit's cap and read
        // through the XML layer before anything is kept; a summary is not the document.
        xml = comp->DescompactarXMLZip(docZip);
        const geracaodfe::TVersaoDFe v = geracaodfe::VersaoDFe(xml, linha.especie);
        if (v.versao.empty() && !v.gtve)
          resumo = true;
        else
          geracaodfe::GuardaXmlBaixado(Database1(), linha.chave, linha.id, linha.especie, xml);
      } catch (const rtl::Exception& e) {
        erro = e.what();
      }
    }
  } catch (...) {
    grd_ImportacaoXML->SetEnabled(true);
    throw;
  }
  grd_ImportacaoXML->SetEnabled(true);
  PesquisaGuardandoLog(false);
  if (Q_ImportacaoXML->Active()) Q_ImportacaoXML->Locate("CHAVE", rtl::Variant(linha.chave));

  const std::string situacao = geracaodfe::SituacaoDoStatus(status);
  if (situacao == "DENEGADA") {
    MessageDlg("Chave de acesso foi denegada pelo emitente.", mtWarning, {mbOK});
    return false;
  }
  if (situacao == "CANCELADA") {
    MessageDlg("Chave de acesso foi cancelada pelo emitente.", mtWarning, {mbOK});
    return false;
  }
  if (!erro.empty()) {
    AdicionaResultado("Erro ao importar XML: " + erro + " - Chave de Acesso: " + linha.chave,
                      clRed);
    return false;
  }
  if (resumo) {
    AdicionaResultado("A Sefaz enviou apenas o resumo do documento: envie a manifestação do "
                      "destinatário antes de gerar a entrada. Chave de acesso: " +
                          linha.chave,
                      clRed);
    return false;
  }
  if (xml.empty()) {
    // No document (137), too many requests (656), no manifestation yet (633): the
    // authority's reason, and the row as it was.
    AdicionaResultado((retorno.descricaoSituacao.empty()
                           ? std::string("A Sefaz não devolveu o XML do documento.")
                           : retorno.descricaoSituacao) +
                          " Chave de acesso: " + linha.chave,
                      clRed);
    return false;
  }
  AdicionaResultado("Download da " + linha.especie + " concluído.", clGreen);
  return true;
}

geracaodfe::TVersaoDFe TF_Nota_Entrada_Novo::RetornaVersaoXml(const std::string& xml,
                                                             const std::string& especie,
                                                             double idLinha) {
  geracaodfe::TVersaoDFe v = geracaodfe::VersaoDFe(xml, especie);
  if (v.gtve) {
    AdicionaResultado("Erro ao importar XML - Tipo GTVe!", clRed);
    if (idLinha != 0) geracaodfe::MarcaGTVe(Database1(), idLinha);
    AdicionaResultado(
        "Chave de Acesso Removida da Listagem, Clique no botão Localizar para atualizar!",
        clBlack);
  }
  return v;
}

TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo* TF_Nota_Entrada_Novo::PreparaImportacaoCTe(
    const std::string& xml, const std::string& especie, double idLinha,
    const std::string& chave) {
  const geracaodfe::TVersaoDFe v = RetornaVersaoXml(xml, especie, idLinha);
  if (v.gtve) return nullptr;
  if (!geracaodfe::VersaoAceita(v.versao, "CTE")) {
    AdicionaResultado(
        "Versão de XML não suportada! Apenas permitida versão 4.00 do layout da NFe!", clRed);
    return nullptr;
  }
  const std::int64_t empresa = vEmpresaGeracao != 0 ? vEmpresaGeracao : EmpresaOuAtual();
  return importacaoxml::CriaJanelaImportacao(this, xml, static_cast<double>(empresa),
                                             UfDaEmpresa(empresa), chave, especie);
}

bool TF_Nota_Entrada_Novo::ImportaDocumentoDFe(std::int64_t empresa, const std::string& chaveDada,
                                               const std::string& especie) {
  const std::string chave = rtl::Trim(chaveDada);
  const bool cte = Maiusculas(especie) == "CTE";
  Q_ParametrosEDoc->Close();
  Q_ParametrosEDoc->ParamByName("CODIGO_EMPRESA")->SetAsFloat(static_cast<double>(empresa));
  Q_ParametrosEDoc->Open();
  vEmpresaGeracao = empresa;
  struct TEsquece {
    std::int64_t& e;
    ~TEsquece() { e = 0; }
  } esquece{vEmpresaGeracao};
  auto erroImportacao = [&](const std::string& motivo) {
    AdicionaResultado("Erro ao importar XML: " + motivo + " - Chave de Acesso: " + chave, clRed);
  };

  std::string xml;
  double idLinha = 0;
  {
    data::TQuery q(&Database1());
    q.SetSQLText(
        "SELECT ARQUIVO_XML, ID_MDECONSULTARETORNO FROM ZELTA_FIS.MDE_XMLNFE WHERE CHAVE = :C");
    q.ParamByName("C")->SetAsString(chave);
    q.Open();
    if (q.Eof() || q.Fields()[0]->IsNull()) {
      AdicionaResultado(
          "Erro ao importar XML da Chave de Acesso: " + chave + " não encontrada!", clRed);
      return false;
    }
    xml = q.Fields()[0]->AsString();
    idLinha = q.Fields()[1]->IsNull() ? 0 : q.Fields()[1]->AsFloat();
  }

  std::unique_ptr<TJanelaImportacao> janela;
  try {
    if (cte) {
      janela.reset(PreparaImportacaoCTe(xml, "CTE", idLinha, chave));
      if (!janela) return false;
    } else {
      const geracaodfe::TVersaoDFe v = RetornaVersaoXml(xml, "NFE", idLinha);
      if (!geracaodfe::VersaoAceita(v.versao, "NFE")) {
        AdicionaResultado(
            "Versão de XML não suportada! Apenas permitida versão 4.00 do layout da NFe! Chave "
            "de Acesso: " +
                chave,
            clRed);
        return false;
      }
      janela.reset(importacaoxml::CriaJanelaImportacao(
          this, xml, static_cast<double>(empresa),
          UfDaEmpresa(empresa), chave, "NFE"));
    }
  } catch (const rtl::EAbort&) {
    throw;
  } catch (const std::exception& e) {
    erroImportacao(e.what());
    return false;
  }

  if (cte && geracaodfe::CnpjTomadorCTe(xml) != CnpjDaEmpresa(empresa)) {
    // The freight this company pays is booked here; another taker's CT-e is not.
    AdicionaResultado(
        "CNPJ do Tomador do CTe não confere com a Empresa selecionada. Chave de Acesso: " + chave,
        clRed);
    return false;
  }
  if (!cte) {
    const importacaoxml::TConferencia c =
        importacaoxml::ConfereNFe(*janela, static_cast<double>(empresa), chave);
    std::string recusa;
    if (c.recusa == importacaoxml::TRecusa::ChaveDuplicada)
      recusa = importacaoxml::TextoChaveDuplicada(c) + "\rChave de Acesso: " + chave;
    else if (c.recusa == importacaoxml::TRecusa::DestinatarioOutraEmpresa ||
             janela->CNPJDestinatario != CnpjDaEmpresa(empresa))
      // Whatever the environment: a document of another company is not booked in this one.
      recusa = "CNPJ do Destinatário da Nota não confere com a Empresa selecionada. Chave de "
               "Acesso: " +
               chave;
    else if (c.recusa == importacaoxml::TRecusa::FornecedorNaoCadastrado)
      recusa = "Fornecedor não cadastrado! Chave de Acesso: " + chave;
    if (!recusa.empty()) {
      AdicionaResultado(recusa, clRed);
      return false;
    }
    janela->codigo_fornecedor = c.fornecedor;
  }
  janela->CodigoEmpresa = static_cast<double>(empresa);
  janela->nChaveAcesso = chave;
  janela->nEspecie = cte ? "CTE" : "NFE";
  try {
    janela->ShowModal();
  } catch (const rtl::EAbort&) {
    // The window said why it stopped.
  }
  return true;
}
