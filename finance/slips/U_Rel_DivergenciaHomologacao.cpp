#include "finance/slips/U_Rel_DivergenciaHomologacao.h"

#include <unistd.h>

#include <cstdio>
#include <fstream>

#include "frame/DataModuleLibrary.h"
#include "frame/routines/U_ZELTA_Arquivos.h"
#include "frame/reports/U_Preview.h"
#include "frame/routines/U_ZELTA.h"

namespace {

print::TReportElement Texto(const std::string& nome, double esquerda, double topo, double largura,
                            const std::string& texto, double tamanho = 8, bool negrito = false) {
  print::TReportElement e;
  e.Name = nome;
  e.Left = esquerda;
  e.Top = topo;
  e.Width = largura;
  e.Height = 4.5;
  e.Text = texto;
  e.Font.Size = tamanho;
  e.Font.Bold = negrito;
  return e;
}

print::TReportElement Campo(const std::string& campo, double esquerda, double topo,
                            double largura) {
  print::TReportElement e = Texto(campo, esquerda, topo, largura, "");
  e.Kind = print::TReportElement::TKind::Memo;
  e.Field = campo;
  e.Stretch = true;
  return e;
}

const char* const kColunas[] = {"SEQUENCIAL_CONTA_CORRENTE",
                                "ESPECIE_COBRANCA_DESCRICAO",
                                "SEQUENCIAL_TITULO_RECEBER",
                                "RAZAO_SOCIAL",
                                "BANCO_DESCRICAO",
                                "AGENCIA_DESCRICAO",
                                "CONTA_DESCRICAO",
                                "CAMPO_ALTERADO",
                                "VALOR_ANTIGO",
                                "VALOR_NOVO"};

}  // namespace

TF_Rel_DivergenciaHomologacao::TF_Rel_DivergenciaHomologacao(vcl::TComponent* AOwner)
    : TFilter(AOwner) {
  SetName("F_Rel_DivergenciaHomologacao");
  SetCaption("Divergências Homologação Boleto");
  consulta_ = std::make_unique<data::TQuery>(&Database1());
  Q_DivergenciaHomologacaoBoleto = consulta_.get();
  Q_DivergenciaHomologacaoBoleto->SetSQLText(
      "SELECT D.SEQUENCIAL_CONTA_CORRENTE,\n"
      "  E.ID_ESPECIE_COBRANCA || ' - ' || E.DESCRICAO ESPECIE_COBRANCA_DESCRICAO,\n"
      "  D.SEQUENCIAL_TITULO_RECEBER,\n"
      "  '(' || LPAD(EMP.CODIGO_EMPRESA, 2, '0') || ')' || EMP.RAZAO_SOCIAL RAZAO_SOCIAL,\n"
      "  B.CODIGO_BANCO || ' - ' || B.NOME BANCO_DESCRICAO,\n"
      "  A.CODIGO_AGENCIA || ' - ' || A.NOME AGENCIA_DESCRICAO,\n"
      "  C.NUMERO_CONTA || '-' || C.DIGITO || ' - ' || C.NOME CONTA_DESCRICAO,\n"
      "  D.CAMPO_ALTERADO, D.VALOR_ANTIGO, D.VALOR_NOVO\n"
      " FROM ZELTA_FIN.DIVERGENCIA_HOMOLOGACAO_BOLETO D\n"
      " JOIN ZELTA_FIN.CONTA_CORRENTE C ON C.SEQUENCIAL_CONTA_CORRENTE ="
      " D.SEQUENCIAL_CONTA_CORRENTE\n"
      " JOIN ZELTA_FIN.TITULO_RECEBER T ON T.SEQUENCIAL_TITULO_RECEBER ="
      " D.SEQUENCIAL_TITULO_RECEBER\n"
      " JOIN ZELTA_FIS.EMPRESA EMP ON EMP.CODIGO_EMPRESA = T.CODIGO_EMPRESA\n"
      " JOIN ZELTA_FIN.ESPECIE_COBRANCA E ON E.ID_ESPECIE_COBRANCA = D.ID_ESPECIE_COBRANCA\n"
      " JOIN ZELTA_FIN.AGENCIA A ON A.SEQUENCIAL_AGENCIA = C.SEQUENCIAL_AGENCIA\n"
      " JOIN ZELTA_FIN.BANCO B ON B.CODIGO_BANCO = A.CODIGO_BANCO\n"
      " ORDER BY D.CAMPO_ALTERADO");

  // Letter paper, 6.35 mm margins.
  Relatorio.Title = "Divergências Homologação Boleto";
  Relatorio.PageWidth = 215.9;
  Relatorio.PageHeight = 279.4;
  Relatorio.Margin = 6.35;
  Relatorio.Pipeline = &linhas_;
  const double largura = Relatorio.PrintableWidth();
  auto& cab = Relatorio.PageHeader;
  cab.Height = 44;
  print::TReportElement logo;
  logo.Kind = print::TReportElement::TKind::Image;
  logo.Name = "imgLogo";
  logo.Width = 30;
  logo.Height = 14;
  logo.Visible = false;  // until the company's logo is loaded
  cab.Add(logo);
  cab.Add(Texto("lblTitulo", 35, 2, largura - 35, "Divergências Homologação Boleto", 13, true));
  const std::pair<const char*, const char*> rotulos[] = {
      {"Empresa:", "RAZAO_SOCIAL"},
      {"Banco:", "BANCO_DESCRICAO"},
      {"Agência:", "AGENCIA_DESCRICAO"},
      {"Conta Corrente:", "CONTA_DESCRICAO"},
      {"Espécie Cobrança:", "ESPECIE_COBRANCA_DESCRICAO"}};
  double topo = 15;
  for (const auto& [rotulo, campo] : rotulos) {
    cab.Add(Texto(std::string("lbl") + campo, 0, topo, 33, rotulo, 8, true));
    cab.Add(Texto(std::string("txt") + campo, 34, topo, largura - 34, ""));
    topo += 4.5;
  }
  cab.Add(Texto("lblCampo", 0, 39, 86, "Campo Alterado", 8, true));
  cab.Add(Texto("lblAntigo", 88, 39, 56, "Valor Antigo", 8, true));
  cab.Add(Texto("lblNovo", 146, 39, largura - 146, "Valor Novo", 8, true));
  auto& det = Relatorio.Detail;
  det.Height = 5;
  // Long values (the observation text) wrap within their column.
  det.Add(Campo("CAMPO_ALTERADO", 0, 0, 86));
  det.Add(Campo("VALOR_ANTIGO", 88, 0, 56));
  det.Add(Campo("VALOR_NOVO", 146, 0, largura - 146));
  auto& rod = Relatorio.PageFooter;
  rod.Height = 6;
  rod.Add(Texto("lblSistema", 0, 1, 40, "ZELTA - Gestão Empresarial", 7));
  rod.Add(Texto("lblUsuario", 42, 1, 60, "Usuário:", 7));
  print::TReportElement emissao = Texto("lblEmissao", 104, 1, 55, "Emissão: ", 7);
  emissao.Kind = print::TReportElement::TKind::SysVar;
  emissao.Var = print::TSysVar::DataHora;
  rod.Add(emissao);
  print::TReportElement pagina = Texto("lblPagina", largura - 35, 1, 35, "Página ", 7);
  pagina.Kind = print::TReportElement::TKind::SysVar;
  pagina.Var = print::TSysVar::PaginaDeTotal;
  pagina.Alinhamento = print::TAlinhamento::Direita;
  rod.Add(pagina);
}

TF_Rel_DivergenciaHomologacao::~TF_Rel_DivergenciaHomologacao() {
  if (!arquivoLogo_.empty()) std::remove(arquivoLogo_.c_str());
}

void TF_Rel_DivergenciaHomologacao::Pr_ImprimeDivergenciaHomologacao() {
  struct TFecha {
    data::TQuery* q;
    ~TFecha() { q->Close(); }
  } fecha{Q_DivergenciaHomologacaoBoleto};
  Q_DivergenciaHomologacaoBoleto->Open();
  linhas_.Rows().clear();
  for (Q_DivergenciaHomologacaoBoleto->First(); !Q_DivergenciaHomologacaoBoleto->Eof();
       Q_DivergenciaHomologacaoBoleto->Next()) {
    print::TMemoryPipeline::TRow linha;
    for (const char* c : kColunas)
      linha[c] = Q_DivergenciaHomologacaoBoleto->FieldByName(c)->AsString();
    linhas_.Rows().push_back(std::move(linha));
  }
  // The header names the account of the rows (the first row's, as the check writes one
  // account's rows at a time).
  for (const char* campo : {"RAZAO_SOCIAL", "BANCO_DESCRICAO", "AGENCIA_DESCRICAO",
                            "CONTA_DESCRICAO", "ESPECIE_COBRANCA_DESCRICAO"})
    if (print::TReportElement* e = Relatorio.PageHeader.Find(std::string("txt") + campo))
      e->Text = linhas_.Rows().empty() ? std::string() : linhas_.Rows().front()[campo];
  if (print::TReportElement* usuario = Relatorio.PageFooter.Find("lblUsuario"))
    usuario->Text = "Usuário: " + UsuarioAtual();
  // The company's logo, once; a picture that cannot be had is left out.
  if (print::TReportElement* logo = Relatorio.PageHeader.Find("imgLogo");
      logo && logo->ImageFile.empty()) {
    try {
      std::optional<rtl::Bytes> bytes = LogotipoEmpresa();
      if (bytes && !bytes->empty()) {
        const std::string caminho =
            DiretorioTemporario() + "zelta-logo-divergencia-" + std::to_string(::getpid()) + ".img";
        std::ofstream f(caminho, std::ios::binary);
        f.write(reinterpret_cast<const char*>(bytes->data()),
                static_cast<std::streamsize>(bytes->size()));
        if (f) {
          arquivoLogo_ = caminho;
          logo->ImageFile = caminho;
          logo->Visible = true;
        }
      }
    } catch (const std::exception&) {
    }
  }
  Documento = Relatorio.Prepare();
  TF_Preview preview(this);
  preview.Execute(Relatorio);
}
