// The tab "Multi CTe": the CT-e the freight platform returned for the company's loads, and
// their booking as inbound freight notes without a clerk, each failure written on its row.
#include "frame/DataModuleLibrary.h"
#include "frame/routines/U_ZELTA.h"
#include "inbound/intake/MultiCTeNotaEntrada.h"
#include "inbound/intake/U_Nota_Entrada_Novo.h"
#include "platform/rtl/SysUtils.h"

using namespace vcl;

namespace {

std::int64_t InteiroDe(data::TQuery& q, const char* campo) {
  const rtl::Variant v = q.FieldByName(campo)->Value();
  return v.IsNull() ? 0 : static_cast<std::int64_t>(v.AsFloat());
}

std::string TextoDe(data::TQuery& q, const char* campo) {
  const rtl::Variant v = q.FieldByName(campo)->Value();
  return v.IsNull() ? std::string() : v.AsString();
}

}  // namespace

void TF_Nota_Entrada_Novo::LigaMultiCTe() {
  Q_ParametroMultiCte = Own<data::TQuery>(this, "Q_ParametroMultiCte", "TQuery", &Database1());
  Q_ParametroMultiCte->SetSQLText(multictentrada::SqlParametroMultiCte());
  Q_ParametroMultiCte->ParamByName("CODIGO_EMPRESA")->SetDataType(data::ftFloat);
  pnlGerandoNota = new TPanel(this);
  pnlGerandoNota->SetName("pnlGerandoNota");
  pnlGerandoNota->SetParent(this);
  pnlGerandoNota->SetBounds(0, 0, 320, 60);
  pnlGerandoNota->SetCaption("Aguarde, criando nota!");
  pnlGerandoNota->SetVisible(false);
  btnImportarMultiCTE->OnClick = [this](TObject* s) { btnImportarMultiCTEClick(s); };
  view_MultiCte->OnCellDblClick = [this](TcxGridDBTableView*, TcxGridDBColumn*) {
    btnPosicinarInconcistenciaClick(btnPosicinarInconcistencia);
  };
}

void TF_Nota_Entrada_Novo::GravaLogErroMultiCTE(std::int64_t protocolo,
                                                const std::string& mensagem) {
  multictentrada::GravaLogErro(Database1(), TextoDe(*Q_MultiCte, "TIPO"), protocolo, mensagem);
}

void TF_Nota_Entrada_Novo::NotificarErroMultiCTE(TObject*, const std::exception& E) {
  GravaLogErroMultiCTE(InteiroDe(*Q_MultiCte, "PROTOCOLO_INTEGRACAO"), E.what());
}

void TF_Nota_Entrada_Novo::btnImportarMultiCTEClick(TObject*) {
  data::TQuery& q = *Q_MultiCte;
  if (!q.Active() || q.IsEmpty()) return;
  const std::int64_t protocolo = InteiroDe(q, "PROTOCOLO_INTEGRACAO");
  const std::string chave = TextoDe(q, "CTE_CHAVE_ACESSO");
  try {
    // The row's checks and its booking read the install's settings once.
    TConfiguracaoDaOperacao configuracao;
    GravaLogErroMultiCTE(protocolo, "");
    const std::int64_t empresa = EmpresaOuAtual();
    Q_ParametroMultiCte->Close();
    Q_ParametroMultiCte->ParamByName("CODIGO_EMPRESA")->SetAsFloat(static_cast<double>(empresa));
    Q_ParametroMultiCte->Open();
    const multictentrada::TConferencia c = multictentrada::ConfereImportacao(
        Database1(), TextoDe(q, "TIPO"), q.FieldByName("CTE_DATA_EMISSAO")->Value(),
        multictentrada::LeParametros(*Q_ParametroMultiCte));
    id_categoria_MultiCTe = static_cast<double>(c.categoria);
    if (!c.recusa.empty()) {
      GravaLogErroMultiCTE(protocolo, c.recusa);
    } else {
      struct TPainel {
        TPanel* p;
        ~TPainel() { p->SetVisible(false); }
      } painel{pnlGerandoNota};
      pnlGerandoNota->SetLeft((ClientWidth() - pnlGerandoNota->Width()) / 2);
      pnlGerandoNota->SetTop((ClientHeight() - pnlGerandoNota->Height()) / 2);
      pnlGerandoNota->SetVisible(true);
      pnlGerandoNota->BringToFront();
      // Only the panel is painted: the rest of the window waits for the booking.
      pnlGerandoNota->Repaint();
      ImportaMultiCTe(empresa, chave);
    }
  } catch (const std::exception& e) {
    GravaLogErroMultiCTE(protocolo, e.what());
  }
  btnLocalizaClick(btnLocaliza);
  if (Q_MultiCte->Active()) Q_MultiCte->Locate("CTE_CHAVE_ACESSO", rtl::Variant(chave));
}

void TF_Nota_Entrada_Novo::ImportaMultiCTe(std::int64_t empresa, const std::string& chave) {
  data::TQuery& q = *Q_MultiCte;
  Q_ParametrosEDoc->Close();
  Q_ParametrosEDoc->ParamByName("CODIGO_EMPRESA")->SetAsFloat(static_cast<double>(empresa));
  Q_ParametrosEDoc->Open();
  const std::int64_t protocolo = InteiroDe(q, "PROTOCOLO_INTEGRACAO");
  const std::string xml = TextoDe(q, "CTE_XML");
  if (xml.empty()) {
    GravaLogErroMultiCTE(
        protocolo, "Erro ao importar XML do CTe: Chave de Acesso: " + chave + " não encontrada!");
    return;
  }
  try {
    multictentrada::ConfereLayoutCTe(Database1(), xml,
                                     q.FieldByName("ID_MDECONSULTARETORNO")->Value());
  } catch (const std::exception& e) {
    GravaLogErroMultiCTE(protocolo, std::string("Erro ao importar XML: ") + e.what() +
                                        " - Chave de Acesso: " + chave);
    return;
  }
  multicte::TImportacaoCTe d;
  d.codigoEmpresa = empresa;
  // The e-document parameters just read carry the company's state; the company's row is read
  // only when they lack it.
  d.ufEmpresa = Q_ParametrosEDoc->IsEmpty() ? std::string() : TextoDe(*Q_ParametrosEDoc, "UF");
  if (d.ufEmpresa.empty()) {
    const rtl::Variant uf = BuscaValor("ZELTA_FIS.EMPRESA", "UF", "CODIGO_EMPRESA",
                                       rtl::Variant(static_cast<double>(empresa)));
    d.ufEmpresa = uf.IsNull() ? std::string() : uf.AsString();
  }
  d.chaveAcesso = chave;
  d.especie = "CTE";
  d.xml = xml;
  const rtl::Variant emissao = q.FieldByName("CTE_DATA_EMISSAO")->Value();
  d.dataEmissao = d.dataEntrada =
      emissao.IsNull() ? rtl::TDateTime() : rtl::DateOf(emissao.AsDateTime());
  d.categoriaEntrada = static_cast<std::int64_t>(id_categoria_MultiCTe);
  const multictentrada::TParametros p = multictentrada::LeParametros(*Q_ParametroMultiCte);
  d.conta = static_cast<std::int64_t>(p.conta);
  d.objetoCusto = p.objetoCusto;
  d.descricaoConta = p.descricaoConta;
  d.descricaoObjetoCusto = p.descricaoObjetoCusto;
  // What reaches the application while the import window books goes on this row; the
  // application's own handler is back afterwards, whatever happened.
  struct TTratador {
    TExceptionEvent anterior;
    ~TTratador() { Application->OnException = anterior; }
  } tratador{Application->OnException};
  Application->OnException = [this](TObject* s, const std::exception& e) {
    NotificarErroMultiCTE(s, e);
  };
  multictentrada::LancaCTe(this, d);
}
