// The report "Título a Receber Manual" that a manual title carries when it is sent for
// approval: laid out once, printed to a PDF in a folder of the user's own and stored as the
// title's attachment in one step, so a failure leaves neither a row nor a file behind.
#include <stdlib.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "finance/receivables/ElementosRelatorioReceber.h"
#include "finance/receivables/U_Titulo_Receber_Novo.h"
#include "frame/DataModuleLibrary.h"
#include "frame/reports/U_Preview.h"
#include "frame/routines/U_ZELTA.h"
#include "frame/routines/U_ZELTA_Arquivos.h"
#include "platform/print/ReportRender.h"

using namespace vcl;

namespace {

using relatorio_receber::Dado;
using relatorio_receber::Rotulo;

// A folder only the user can read, removed with everything in it when the scope ends.
class TPastaPrivada {
 public:
  TPastaPrivada() {
    std::string modelo = DiretorioTemporario() + "zelta-relatorio-XXXXXX";
    if (!::mkdtemp(modelo.data()))
      throw rtl::Exception("Não foi possível criar a pasta temporária do relatório.");
    caminho_ = modelo;
  }
  ~TPastaPrivada() {
    std::error_code erro;
    std::filesystem::remove_all(caminho_, erro);
  }
  TPastaPrivada(const TPastaPrivada&) = delete;
  TPastaPrivada& operator=(const TPastaPrivada&) = delete;
  std::string Arquivo(const std::string& nome) const { return caminho_ + "/" + nome; }

 private:
  std::string caminho_;
};

rtl::Bytes LeArquivo(const std::string& caminho) {
  std::ifstream f(caminho, std::ios::binary);
  if (!f) throw rtl::Exception("Não foi possível ler o relatório gerado.");
  return rtl::Bytes(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

}  // namespace

void TF_Titulo_Receber_Novo::MontaRelatorio() {
  print::TReport& r = ppReport_Ocorrencia;
  r = print::TReport{};
  r.Title = "Título a Receber Manual";
  r.PageWidth = 215.9;  // letter, portrait
  r.PageHeight = 279.4;
  r.Margin = 6.35;
  const double largura = r.PrintableWidth();
  print::TReportBand& b = r.Detail;
  b.Height = 150;
  print::TReportElement logo;
  logo.Kind = print::TReportElement::TKind::Image;
  logo.Name = "imgLogo";
  logo.Width = 30;
  logo.Height = 14;
  b.Add(logo);
  b.Add(Rotulo("Título a Receber Manual", 40, 3, largura - 40, true, 14));
  struct TLinha {
    const char* rotulo;
    const char* campo;
  };
  static constexpr TLinha kLinhas[] = {
      {"Local", "RAZAO_SOCIAL_EMPRESA_ORIGEM"},
      {"Chave", "CHAVE"},
      {"Número", "NUMERO_TITULO"},
      {"Empresa", "RAZAO_SOCIAL_EMPRESA"},
      {"Espécie", "DESCRICAO_ESPECIE_TITULO"},
      {"Cliente", "RAZAO_SOCIAL_CLIENTE"},
      {"Emitente", "RAZAO_SOCIAL_EMITENTE"},
      {"Agente", "RAZAO_SOCIAL_REPRESENTANTE"},
      {"Conta Contábil", "DESCRICAO_EMPENHO"},
      {"Banco", "NOME_BANCO"},
      {"Conta Corrente", "NOME_CONTA_CORRENTE"},
      {"Movimento", "DATA_EMISSAO"},
      {"Vencimento Original", "DATA_VENCIMENTO_ORIGINAL"},
      {"Vencimento", "DATA_VENCIMENTO"},
      {"Moeda", "DESCRICAO_INDICE"},
      {"Valor", "VALOR"},
      {"Multa", "MULTA"},
      {"Mora Diária", "MORA_DIARIA"},
      {"Desconto", "DESCONTO"},
      {"%        Até", "DATA_DESCONTO"},
      {"Abatimento", "ABATIMENTO"},
      {"Valor Atualizado", "VALOR_ATUALIZADO"},
      {"Criação", "CRIACAO"},
  };
  double y = 22;
  for (const TLinha& l : kLinhas) {
    b.Add(Rotulo(l.rotulo, 0, y, 38, true));
    b.Add(Dado(l.campo, 40, y, largura - 40));
    y += 5;
  }
  b.Add(Rotulo("Observação", 0, y, 38, true));
  print::TReportElement nota = Dado("OBSERVACAO", 40, y, largura - 40);
  nota.Kind = print::TReportElement::TKind::Memo;
  nota.Stretch = true;
  b.Add(nota);

  print::TReportBand& rod = r.PageFooter;
  rod.Height = 6;
  rod.Add(Rotulo("QUORVEX Software", 0, 1, 45, false, 7));
  print::TReportElement emissao = Rotulo("Emissão:", 47, 1, 60, false, 7);
  emissao.Name = "sysEmissao";
  emissao.Kind = print::TReportElement::TKind::SysVar;
  emissao.Var = print::TSysVar::DataHora;
  emissao.Text = "Emissão: ";
  rod.Add(emissao);
  print::TReportElement usuario = Rotulo("", 109, 1, 55, false, 7);
  usuario.Name = "lblUsuario";
  rod.Add(usuario);
  print::TReportElement pagina = Rotulo("Página:", largura - 30, 1, 30, false, 7);
  pagina.Name = "sysPagina";
  pagina.Kind = print::TReportElement::TKind::SysVar;
  pagina.Var = print::TSysVar::Pagina;
  pagina.Text = "Página: ";
  pagina.Alinhamento = print::TAlinhamento::Direita;
  rod.Add(pagina);

  pipeline_ = std::make_unique<print::TDataSetPipeline>(*Q_RelatorioTituloReceber);
  r.Pipeline = pipeline_.get();
}

void TF_Titulo_Receber_Novo::GeraRelatorio(bool GeraArquivo, rtl::TDateTime Data, double Chave) {
  data::TQuery& q = *Q_RelatorioTituloReceber;
  struct TFecha {
    data::TQuery& q;
    ~TFecha() { q.Close(); }
  } fecha{q};
  q.Close();
  q.ParamByName("CHAVE")->SetAsFloat(Chave);
  q.ParamByName("HOJE")->SetAsDate(rtl::DateOf(Data));
  q.Open();
  for (const char* campo : {"VALOR", "DESCONTO", "ABATIMENTO", "VALOR_ATUALIZADO"})
    if (data::TField* f = q.FindField(campo)) f->SetDisplayFormat(",0.00");
  for (const char* campo : {"MULTA", "MORA_DIARIA"})
    if (data::TField* f = q.FindField(campo)) f->SetDisplayFormat(",0.0000");
  if (q.IsEmpty()) {
    if (!GeraArquivo) MessageDlg("Não Existe dados para ser impresso.", mtInformation, {mbOK});
    return;
  }
  MontaRelatorio();
  // Before print: the user label, and the company's logo when there is one.
  TPastaPrivada pasta;
  print::TReportBand& b = ppReport_Ocorrencia.Detail;
  if (print::TReportElement* usuario = ppReport_Ocorrencia.PageFooter.Find("lblUsuario"))
    usuario->Text = "Usuário: " + UsuarioAtual();
  if (print::TReportElement* logo = b.Find("imgLogo")) {
    try {
      std::optional<rtl::Bytes> bytes = LogotipoEmpresa();
      if (bytes && !bytes->empty()) {
        const std::string caminho = pasta.Arquivo("logo.img");
        std::ofstream f(caminho, std::ios::binary);
        f.write(reinterpret_cast<const char*>(bytes->data()),
                static_cast<std::streamsize>(bytes->size()));
        if (f) logo->ImageFile = caminho;
      }
    } catch (const std::exception&) {
      // A missing logo leaves the image empty.
    }
  }
  const print::TReportDocument documento = ppReport_Ocorrencia.Prepare();
  if (!GeraArquivo) {
    TF_Preview preview(this);
    preview.Execute(ppReport_Ocorrencia);
    return;
  }
  const std::string nome = NomeArquivoValido(q.FieldByName("ARQUIVO")->AsString() + ".PDF");
  const std::string arquivo = pasta.Arquivo(nome);
  print::SalvaPdf(documento, arquivo);
  ::chmod(arquivo.c_str(), S_IRUSR | S_IWUSR);
  const rtl::Bytes pdf = LeArquivo(arquivo);
  const rtl::Variant titulo = q.FieldByName("CHAVE")->Value();
  data::EmPasso(Database1(), [&] {
    data::TQuery grava(&Database1());
    grava.SetSQLText(
        "UPDATE ZELTA_FIN.TITULO_RECEBER_ANEXO SET NOME_RELATORIO = :NOME,"
        " RELATORIO_APROVACAO = :RELATORIO WHERE SEQUENCIAL_TITULO_RECEBER = :TITULO");
    grava.ParamByName("NOME")->SetAsString(nome);
    grava.ParamByName("RELATORIO")->SetAsBlob(pdf);
    grava.ParamByName("TITULO")->SetValue(titulo);
    grava.ExecSQL();
    if (grava.RowsAffected() > 0) return;
    grava.SetSQLText(
        "INSERT INTO ZELTA_FIN.TITULO_RECEBER_ANEXO (ID_TITULO_RECEBER_ANEXO,"
        " SEQUENCIAL_TITULO_RECEBER, NOME_RELATORIO, RELATORIO_APROVACAO)"
        " VALUES (ZELTA_FIN.SQ_TITULO_RECEBER_ANEXO.NEXTVAL, :TITULO, :NOME, :RELATORIO)");
    grava.ParamByName("NOME")->SetAsString(nome);
    grava.ParamByName("RELATORIO")->SetAsBlob(pdf);
    grava.ParamByName("TITULO")->SetValue(titulo);
    grava.ExecSQL();
  });
}
